/*
 * Installs a SIGINT handler for as long as a UserInterrupt lives. The first press cancels the
 * registered Progress; a later press removes the registered temporary files and re-raises the
 * signal with default handling. The handler and the object share two file-level atomics, so a new
 * instance resets the press count and takes over the Progress.
 */
#include "cli/UserInterrupt.h"

#include <atomic>

#include "core/Progress.h"
#include "files/TempFileRegistry.h"

namespace galopex {

namespace {

std::atomic<Progress*> interrupted{nullptr};
std::atomic<int> presses{0};

static_assert(std::atomic<Progress*>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "a signal handler uses them");

void onInterrupt(int signal) {
    // fetch_add returns the count before this press, so only the first press takes the cancel
    // branch.
    if (presses.fetch_add(1) == 0) {
        // Progress's stop is a lock-free atomic store: safe here.
        if (Progress* progress = interrupted.load()) progress->cancel();
        return;
    }
    TempFileRegistry::removeAll();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

UserInterrupt::UserInterrupt(Progress& progress) {
    presses.store(0);
    interrupted.store(&progress);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previous_);
}

UserInterrupt::~UserInterrupt() {
    ::sigaction(SIGINT, &previous_, nullptr);
    interrupted.store(nullptr);
}

bool UserInterrupt::happened() const {
    return presses.load() > 0;
}

}  // namespace galopex

#include "files/TempFileRegistry.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace galopex {

namespace {

enum SlotState : int { kFree = 0, kBusy = 1, kNoted = 2 };

struct Slot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};

Slot slots[TempFileRegistry::kSlots];

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the slot states");

void onSignal(int signal) {
    TempFileRegistry::removeAll();
    // The handler was reset on entry: the signal now ends the process as it would have.
    ::raise(signal);
}

}  // namespace

int TempFileRegistry::add(const char* path) noexcept {
    if (std::strlen(path) >= PATH_MAX) return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kBusy)) continue;
        std::strcpy(slots[i].path, path);
        slots[i].state.store(kNoted);
        return i;
    }
    return -1;
}

void TempFileRegistry::drop(int slot) noexcept {
    if (slot < 0 || slot >= kSlots) return;
    slots[slot].state.store(kBusy);  // a handler running now leaves it alone
    slots[slot].state.store(kFree);
}

void TempFileRegistry::removeAll() noexcept {
    for (Slot& slot : slots) {
        int expected = kNoted;
        if (slot.state.compare_exchange_strong(expected, kBusy)) {
            ::unlink(slot.path);
            slot.state.store(kFree);
        }
    }
}

int TempFileRegistry::count() noexcept {
    int n = 0;
    for (const Slot& slot : slots) n += slot.state.load() == kNoted;
    return n;
}

void removeTempFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    // Every signal that ends a process and can be caught; SIGKILL and SIGSTOP cannot.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                       SIGPROF, SIGXCPU, SIGPOLL, SIGSTKFLT, SIGPWR})
        ::sigaction(signal, &action, nullptr);
    // The faults too, unless a tool (a sanitizer, a debugger's helper) already handles them.
    for (int signal : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::sigaction(signal, &action, nullptr);
    }
    // A file beyond the size limit and a closed pipe make the write fail with EFBIG or EPIPE,
    // which the save reports, instead of ending the process without a word.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int signal : {SIGXFSZ, SIGPIPE}) ::sigaction(signal, &ignore, nullptr);
}

}  // namespace galopex

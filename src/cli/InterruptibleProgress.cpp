/*
 * Turns the first Ctrl+C into a flag that stopRequested() passes on as a stop request, and puts
 * back the earlier SIGINT handler when the object ends.
 */
#include "cli/InterruptibleProgress.h"

namespace galopex {

namespace {

volatile std::sig_atomic_t interrupted = 0;
struct sigaction beforeUs {};

void onInterrupt(int) {
    interrupted = 1;
    // The next Ctrl+C is handled as before.
    sigaction(SIGINT, &beforeUs, nullptr);
}

}  // namespace

InterruptibleProgress::InterruptibleProgress() {
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previous_);
    // The handler cannot reach this member, so it restores the earlier action from this copy.
    beforeUs = previous_;
}

InterruptibleProgress::~InterruptibleProgress() {
    sigaction(SIGINT, &previous_, nullptr);
}

bool InterruptibleProgress::stopRequested() {
    if (interrupted) requestStop();
    return Progress::stopRequested();
}

}  // namespace galopex

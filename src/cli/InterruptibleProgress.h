#pragma once

#include <csignal>

#include "core/Progress.h"

namespace galopex {

// While it lives, Ctrl+C (SIGINT) asks for a stop instead of ending the program, so a long
// print ends after the coupon being printed and says how many went out. A second Ctrl+C ends
// the program as it always did.
class InterruptibleProgress : public Progress {
  public:
    InterruptibleProgress();
    ~InterruptibleProgress() override;
    InterruptibleProgress(const InterruptibleProgress&) = delete;
    InterruptibleProgress& operator=(const InterruptibleProgress&) = delete;

    bool stopRequested() override;

  private:
    struct sigaction previous_ {};
};

}  // namespace galopex

#pragma once

#include <string>

#include "core/Notifier.h"

namespace galopex {

// Shows nothing and answers every question Yes: for unattended runs (benchmarks, fuzzing)
// whose outcome is read from the state, not from messages.
class SilentNotifier : public Notifier {
  public:
    void error(const std::string&) override {}
    void warning(const std::string&) override {}
    bool ask(const std::string&) override { return true; }
};

}  // namespace galopex

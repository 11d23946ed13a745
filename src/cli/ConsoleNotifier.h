#pragma once

#include <iostream>
#include <string>

#include "core/Notifier.h"

namespace galopex {

// Messages go to standard error; every question is answered Yes, as a user running a batch
// calculation would.
class ConsoleNotifier : public Notifier {
  public:
    void error(const std::string& text) override { std::cerr << text << '\n'; }
    void warning(const std::string& text) override { std::cerr << text << '\n'; }
    bool ask(const std::string& text) override {
        std::cerr << text << " Sí\n";
        return true;
    }
};

}  // namespace galopex

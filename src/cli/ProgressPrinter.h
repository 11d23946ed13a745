#pragma once

#include <ostream>
#include <string>

namespace galopex {

// Shows a command's progress (--progress): on a terminal one bar redrawn in place, otherwise a
// line each time the whole percentage grows, the phase's name then "NN %".
class ProgressPrinter {
  public:
    ProgressPrinter(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
    ~ProgressPrinter() { end(); }

    void show(const char* phase, int percent);
    // Ends the bar's line, so what is printed next starts on a line of its own.
    void end();

  private:
    static constexpr int kBarWidth = 30;

    std::ostream& out_;
    bool terminal_;
    std::string phase_;
    int percent_ = -1;
    bool drawn_ = false;
};

}  // namespace galopex

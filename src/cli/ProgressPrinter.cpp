#include "cli/ProgressPrinter.h"

#include <algorithm>

namespace galopex {

void ProgressPrinter::show(const char* phase, int percent) {
    // Between phases there is nothing to show.
    if (*phase == '\0') return;
    percent = std::clamp(percent, 0, 100);
    // Within a phase the bar only grows: the clearing of the bar as a run ends is not news.
    if (phase_ == phase && percent <= percent_) return;
    phase_ = phase;
    percent_ = percent;
    if (!terminal_) {
        out_ << phase_ << ' ' << percent << " %\n" << std::flush;
        return;
    }
    const int filled = percent * kBarWidth / 100;
    // Back to the line's start, the bar, then the rest of an older, longer line cleared.
    out_ << '\r' << phase_ << " [" << std::string(static_cast<size_t>(filled), '#')
         << std::string(static_cast<size_t>(kBarWidth - filled), '.') << "] " << percent
         << " %\033[K" << std::flush;
    drawn_ = true;
}

void ProgressPrinter::end() {
    if (drawn_) out_ << '\n' << std::flush;
    drawn_ = false;
}

}  // namespace galopex

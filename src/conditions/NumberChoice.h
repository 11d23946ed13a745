#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace galopex {

// The number chooser's selection: one on/off flag per number 0..31.
using ChooserSelection = std::array<uint8_t, 32>;

// What a caller asks of the number chooser: its title line, its caption and the numbers the
// user may pick.
struct ChooserRequest {
    std::string title;
    std::string caption = "ACIERTOS";
    int lo = 0;
    int hi = 31;
};

// The rules of the number chooser: only the numbers lo..hi can be picked; the flags outside
// that range are never touched.
class NumberChoice {
  public:
    static constexpr int kCells = 32;

    NumberChoice(ChooserSelection& selection, int lo, int hi);

    bool active(int n) const { return n >= lo_ && n <= hi_; }
    bool selected(int n) const { return n >= 0 && n < kCells && selection_[n] != 0; }
    // Toggles number n; false when n cannot be picked.
    bool toggle(int n);
    void selectAll() { setRange(1); }
    void selectNone() { setRange(0); }

  private:
    void setRange(uint8_t value);

    ChooserSelection& selection_;
    int lo_;
    int hi_;
};

}  // namespace galopex

/*
 * Keeps toggles and bulk selects within lo..hi of a selection the caller owns; the constructor
 * clamps that range to 0..31, so no index falls outside the array.
 */
#include "conditions/NumberChoice.h"

#include <algorithm>

namespace galopex {

NumberChoice::NumberChoice(ChooserSelection& selection, int lo, int hi)
    : selection_(selection), lo_(std::max(lo, 0)), hi_(std::min(hi, kCells - 1)) {}

bool NumberChoice::toggle(int n) {
    if (!active(n)) return false;
    selection_[n] = selection_[n] ? 0 : 1;
    return true;
}

void NumberChoice::setRange(uint8_t value) {
    for (int n = lo_; n <= hi_; ++n) selection_[n] = value;
}

}  // namespace galopex

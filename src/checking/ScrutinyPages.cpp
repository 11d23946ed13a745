#include "checking/ScrutinyPages.h"

#include <algorithm>
#include <optional>

#include "core/WholeNumber.h"

namespace galopex {

int ScrutinyPages::rowsShown() const {
    int64_t remaining = betCount_ - kRows * (page_ - 1);
    return static_cast<int>(std::clamp<int64_t>(remaining, 0, kRows));
}

std::string ScrutinyPages::rangeText() const {
    return "APU. : " + std::to_string(betInRow(0)) + "-" + std::to_string(betInRow(kRows - 1));
}

void ScrutinyPages::first() {
    if (page_ > 1) page_ = 1;
}

void ScrutinyPages::back() {
    if (page_ > 1) --page_;
}

void ScrutinyPages::advance() {
    if (canAdvance()) ++page_;
}

void ScrutinyPages::last() {
    // The smallest whole number not below N / 6.
    if (canAdvance()) page_ = (int64_t{betCount_} + kRows - 1) / kRows;
}

bool ScrutinyPages::goToBet(std::string_view typed) {
    // An empty box and text that is not a plain number are refused like a number out of range.
    std::optional<int64_t> bet = parseWholeNumber(typed);
    if (!bet || *bet < 1 || *bet > betCount_) return false;
    page_ = (*bet - 1) / kRows + 1;
    return true;
}

std::string ScrutinyPages::outOfRangeMessage() const {
    return "ERROR: EL NUMERO DE APUESTA DEBE ESTAR ENTRE 1 y " + std::to_string(betCount_);
}

}  // namespace galopex

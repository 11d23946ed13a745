/*
 * Turns the stored position counts and the display mode into cell and button captions.
 * toggleDisplay's mode decides whether caption gives a raw count or a share of all counted bets.
 */
#include "checking/AnalysisTable.h"

#include "checking/PercentText.h"

namespace galopex {

void AnalysisTable::toggleDisplay() {
    display_ = display_ == AnalysisDisplay::Counts ? AnalysisDisplay::Percentages
                                                   : AnalysisDisplay::Counts;
}

std::string AnalysisTable::switchCaption() const {
    return display_ == AnalysisDisplay::Counts ? "%" : "Nº";
}

std::string AnalysisTable::caption(int horse, int p) const {
    int32_t count = counts_.count(horse, p);
    // A cell no bet holds is empty in both modes.
    if (count <= 0) return {};
    if (display_ == AnalysisDisplay::Counts) return std::to_string(count);
    return percentText(count, counts_.betCount(), decimalSeparator_);
}

}  // namespace galopex

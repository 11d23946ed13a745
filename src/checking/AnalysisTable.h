#pragma once

#include <string>
#include <utility>

#include "checking/PositionCounts.h"

namespace galopex {

enum class AnalysisDisplay { Counts, Percentages };

// What each cell of the analysis table shows: the number of bets holding the horse at that
// position, or that number as a percentage of all bets; empty when no bet holds it.
class AnalysisTable {
  public:
    // Opens in count mode. `decimalSeparator` is the one of the user's locale.
    AnalysisTable(const PositionCounts& counts, std::string decimalSeparator)
        : counts_(counts), decimalSeparator_(std::move(decimalSeparator)) {}

    const PositionCounts& counts() const { return counts_; }
    AnalysisDisplay display() const { return display_; }
    void setDisplay(AnalysisDisplay display) { display_ = display; }
    // cmdSwitch: counts to percentages and back.
    void toggleDisplay();
    // The caption of cmdSwitch: "%" while counts are shown, "Nº" while percentages are.
    std::string switchCaption() const;

    // Horse 1..20, position 1..6.
    bool isUsed(int horse, int p) const { return counts_.count(horse, p) > 0; }
    std::string caption(int horse, int p) const;

  private:
    PositionCounts counts_;
    std::string decimalSeparator_;
    AnalysisDisplay display_ = AnalysisDisplay::Counts;
};

}  // namespace galopex

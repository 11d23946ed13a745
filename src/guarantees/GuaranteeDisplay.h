#pragma once

#include <array>
#include <string>

#include "guarantees/GuaranteeStats.h"

namespace galopex {

// What the guarantees window shows of the statistics: the captions of its count, percentage and
// matrix labels and the text of its summary box. A matrix label's tool tip repeats its caption.
class GuaranteeDisplay {
  public:
    explicit GuaranteeDisplay(char decimalSeparator) : decimalSeparator_(decimalSeparator) {}

    // Every caption and the summary box empty.
    void clear();
    // The counts and the cumulative percentages of results at each level or above. Neither this
    // nor showResults shows anything for statistics without results.
    void showPercentages(const GuaranteeStats& stats);
    // The percentages, then the matrix rows of the levels reached and the summary text.
    void showResults(const GuaranteeStats& stats);
    // What the stop button shows when the summary box is empty.
    void showStopped();

    // Indexed by level 2..6; cell(k, j) only for j ≤ k (the labels above stay empty).
    const std::string& countCaption(int level) const { return count_[level]; }
    const std::string& percentCaption(int level) const { return percent_[level]; }
    const std::string& cellCaption(int k, int j) const { return cell_[k][j]; }
    const std::string& residueCountCaption() const { return residueCount_; }
    const std::string& residuePercentCaption() const { return residuePercent_; }
    // txtResumen: lines ended by CR LF, the last one without.
    const std::string& summary() const { return summary_; }

  private:
    void showRow(const GuaranteeStats& stats, int level);
    std::string summaryLine(const GuaranteeStats& stats, int level) const;

    char decimalSeparator_;
    std::array<std::string, kTopLevel + 1> count_;                            // lblApu2..lblApu6
    std::array<std::string, kTopLevel + 1> percent_;                          // lblPor2..lblPor6
    std::array<std::array<std::string, kTopLevel + 1>, kTopLevel + 1> cell_;  // lblde k_j
    std::string residueCount_;                                                // lblApuSIN
    std::string residuePercent_;                                              // lblPorSIN
    std::string summary_;
};

}  // namespace galopex

/*
 * Turns GuaranteeStats into the captions and summary text of the guarantees window.
 * showPercentages fills the counts and the cumulative percentages from the top level down.
 * showResults adds the matrix cells of the levels reached and builds the summary from the same
 * captions. Captions stay as set until clear(). showStopped writes its text only into an empty
 * summary.
 */
#include "guarantees/GuaranteeDisplay.h"

#include <cstdint>

#include "guarantees/PercentPattern.h"

namespace galopex {

namespace {

// "% al 5" for level 6 ... "% al 1" for level 2.
std::string levelSuffix(int level) {
    // Level 6 gives "% al 5", and level 2 gives "% al 1".
    return "% al " + std::to_string(level - 1);
}

// Worked out in 64 bits: a count of more than 21,474,836 results times 100 is past 32 bits.
double percentOf(int32_t part, int32_t whole) {
    // `whole` is above 0 here, because both callers return early when there are no results.
    return static_cast<double>(int64_t{part} * 100) / static_cast<double>(whole);
}

}  // namespace

void GuaranteeDisplay::clear() {
    for (int k = 0; k <= kTopLevel; ++k) {
        count_[k].clear();
        percent_[k].clear();
        for (std::string& caption : cell_[k]) caption.clear();
    }
    residueCount_.clear();
    residuePercent_.clear();
    summary_.clear();
}

void GuaranteeDisplay::showPercentages(const GuaranteeStats& stats) {
    if (stats.results < 1) return;  // an empty universe shows nothing
    double cumulative = 0;
    // The sum runs from the top level down, so each level's percentage includes the levels above
    // it. For example, 10 results at level 6 and 30 at level 5 out of 200 give 5 then 20.
    for (int k = kTopLevel; k >= kLowestLevel; --k) {
        cumulative += percentOf(stats.count[k], stats.results);
        count_[k] = std::to_string(stats.count[k]);
        percent_[k] = percentPattern(cumulative, decimalSeparator_) + levelSuffix(k);
    }
    // The residue is the results below the lowest level, shown with its own percentage of the
    // total.
    residueCount_ = std::to_string(stats.residue());
    residuePercent_ = " " +
                      percentPattern(percentOf(stats.residue(), stats.results), decimalSeparator_) +
                      "% de 1 a 0 aciertos";
}

void GuaranteeDisplay::showResults(const GuaranteeStats& stats) {
    if (stats.results < 1) return;
    showPercentages(stats);
    summary_.clear();
    for (int k = kTopLevel; k >= kLowestLevel; --k) {
        // Matrix cells are filled only for levels that hold at least one result. The summary line
        // is added for every level.
        if (stats.count[k] >= 1) showRow(stats, k);
        summary_ += summaryLine(stats, k);
        // No CR LF follows the lowest level's line, so the summary has no trailing line end.
        if (k > kLowestLevel) summary_ += "\r\n";
    }
}

void GuaranteeDisplay::showRow(const GuaranteeStats& stats, int level) {
    // The row for level k fills columns k down to 2, each as minimum-maximum.
    for (int j = level; j >= kLowestLevel; --j)
        cell_[level][j] =
            std::to_string(stats.cellMin[level][j]) + "-" + std::to_string(stats.cellMax[level][j]);
}

std::string GuaranteeDisplay::summaryLine(const GuaranteeStats& stats, int level) const {
    // A level with no results shows only its percentage caption.
    if (stats.count[level] < 1) return percent_[level];
    std::string line = percent_[level] + "  ";
    for (int j = level; j >= kLowestLevel; --j) {
        if (j < level) line += ", ";
        // Each cell is followed by its column's hits, j − 1. For example, j = 5 gives "... de 4".
        line += cell_[level][j] + " de " + std::to_string(j - 1);
    }
    return line;
}

void GuaranteeDisplay::showStopped() {
    // A summary that is already showing is kept, and the stop text is not written over it.
    if (summary_.empty()) summary_ = "Proceso de cálculo de porcentajes/garantías detenido";
}

}  // namespace galopex

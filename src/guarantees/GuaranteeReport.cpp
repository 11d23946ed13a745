/*
 * Builds the tabulated guarantees report from the window's captions and the statistics' cell
 * ranges, then hands it to writeReport. guaranteeReportText calls reportLine once per level, from
 * 6 down to 2. Each line holds a count field, a percent field, blanks for the levels above it,
 * then one min-max pair per shown cell. Both writers go through the five-argument one, which puts
 * a line end between the table and any extra lines.
 */
#include "guarantees/GuaranteeReport.h"

#include "files/reports/ReportFile.h"
#include "guarantees/GuaranteeDisplay.h"
#include "guarantees/GuaranteeStats.h"
#include "guarantees/Pad.h"

namespace galopex {

namespace {

constexpr size_t kCountWidth = 10;
constexpr size_t kPercentWidth = 16;
constexpr size_t kNumberWidth = 6;
// A cell is two numbers joined by one dash.
constexpr size_t kCellWidth = 2 * kNumberWidth + 1;

// A cell's number padded like the other fields, but never blanked: a list of a million bets or
// more has counts wider than the field, and a blank there would lose them.
std::string cellNumber(int32_t value, char side) {
    const std::string text = std::to_string(value);
    return text.size() > kNumberWidth ? text : pad(text, kNumberWidth, side);
}

std::string reportLine(const GuaranteeDisplay& display, const GuaranteeStats& stats, int k) {
    std::string line = pad(display.countCaption(k), kCountWidth, 'D') +
                       pad(display.percentCaption(k), kPercentWidth, 'D');
    // Each level above k leaves one cell's width blank, so cell j sits in the same column on every
    // line; for k = 4 that is 2 × 13 = 26 blanks.
    line += std::string(kCellWidth * static_cast<size_t>(kTopLevel - k), ' ');
    for (int j = k; j >= kLowestLevel; --j) {
        // A cell whose caption the window leaves blank writes nothing at all, so the window
        // decides which cells appear.
        if (display.cellCaption(k, j).empty()) continue;
        // The minimum is padded in front and the maximum behind, so 12 and 40 give "    12-40
        // ", exactly one cell wide.
        line += cellNumber(stats.cellMin[k][j], 'I') + "-" + cellNumber(stats.cellMax[k][j], 'D');
    }
    return line + "\r\n";
}

}  // namespace

std::string guaranteeReportText(const GuaranteeDisplay& display, const GuaranteeStats& stats) {
    std::string text;
    for (int k = kTopLevel; k >= kLowestLevel; --k) text += reportLine(display, stats, k);
    return text;
}

bool writeGuaranteeReport(const std::string& path, const GuaranteeDisplay& display,
                          const GuaranteeStats& stats, std::string& error) {
    return writeGuaranteeReport(path, display, stats, {}, error);
}

bool writeGuaranteeReport(const std::string& path, const GuaranteeDisplay& display,
                          const GuaranteeStats& stats, const std::string& moreLines,
                          std::string& error) {
    return writeReport(path, guaranteeReportText(display, stats) + "\r\n" + moreLines, error);
}

}  // namespace galopex

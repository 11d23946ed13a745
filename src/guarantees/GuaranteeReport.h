#pragma once

#include <string>

namespace galopex {

class GuaranteeDisplay;
struct GuaranteeStats;

// The report name of "GALOPEX_GARANTIAS.txt".
inline constexpr const char* kGuaranteesReportName = "GARANTIAS";

// The tabulated report: per level 6 ... 2, the count and percentage captions shown, then the
// cells whose matrix label shows a caption, lined up under their columns; CR LF after each line.
// Written from what the window shows, so before a calculation it holds only blanks.
std::string guaranteeReportText(const GuaranteeDisplay& display, const GuaranteeStats& stats);

// The text of the report file: the report and one more line end.
std::string guaranteeReportFileText(const GuaranteeDisplay& display, const GuaranteeStats& stats);

}  // namespace galopex

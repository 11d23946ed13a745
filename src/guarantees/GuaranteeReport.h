#pragma once

#include <string>

namespace galopex {

class GuaranteeDisplay;
struct GuaranteeStats;

// The report name of "GALOPEX_GARANTIAS.txt".
inline constexpr const char* kGuaranteesReportName = "GARANTIAS";

// The start of the message shown when the report cannot be written or opened.
inline constexpr const char* kGuaranteeReportFailure =
    "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS";

// The tabulated report: per level 6 ... 2, the count and percentage captions shown, then the
// cells whose matrix label shows a caption, lined up under their columns; CR LF after each line.
// Written from what the window shows, so before a calculation it holds only blanks.
std::string guaranteeReportText(const GuaranteeDisplay& display, const GuaranteeStats& stats);

// Writes the report with one more line end to `path` ("GALOPEX_GARANTIAS.txt" in the program's
// folder for the window) as Windows-1252. On failure returns false with the system's
// description in `error`.
bool writeGuaranteeReport(const std::string& path, const GuaranteeDisplay& display,
                          const GuaranteeStats& stats, std::string& error);
// The same, followed by `moreLines` (CR LF ended lines, such as the chances of each prize).
bool writeGuaranteeReport(const std::string& path, const GuaranteeDisplay& display,
                          const GuaranteeStats& stats, const std::string& moreLines,
                          std::string& error);

}  // namespace galopex

#pragma once

#include <string>

#include "checking/AnalysisTable.h"

namespace galopex {

// The report name of "GALOPEX_ANALISIS.txt".
constexpr const char* kAnalysisReportName = "ANALISIS";

// The whole analysis report as it is stored: the title, then the table in its current display
// mode in two blocks of ten horses, every cell under the first digit of its horse number, and
// one CR LF at the end.
std::string analysisReportText(const AnalysisTable& table);

}  // namespace galopex

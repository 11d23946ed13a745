#pragma once

#include <string>

#include "checking/ScrutinyResult.h"

namespace galopex {

// The report name of "GALOPEX_PREMIOS.txt".
constexpr const char* kPrizesReportName = "PREMIOS";

// The prizes report: the line "APUESTA PREMIO", then one line per prize-winning bet in list
// order, the bet number right-aligned in six characters (a longer number is written whole) and
// its category. Every line ends with CR LF.
std::string prizesReportText(const ScrutinyResult& result);

}  // namespace galopex

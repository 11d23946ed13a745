#pragma once

#include <string>

namespace galopex {

class Session;

// The report name of "GALOPEX_RESUMEN.txt".
inline constexpr const char* kSummaryReportName = "RESUMEN";

// The summary of the combination as the session holds it: name, bets and price, forecast
// and active conditions. UTF-8 with CR LF line ends, exactly the text of the report file,
// closing CR LF included.
std::string summaryText(const Session& session);

}  // namespace galopex

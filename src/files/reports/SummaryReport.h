#pragma once

#include <string>

namespace galopex {

class Session;
class Notifier;

// The summary of the combination as the session holds it: name, bets and price, forecast
// and active conditions. UTF-8 with CR LF line ends, exactly the text of the report file,
// closing CR LF included.
std::string summaryText(const Session& session);

// Writes the summary to `path` (reportPath("RESUMEN") for the window) as Windows-1252.
// Returns false after telling the user when the file cannot be written.
bool writeSummaryReport(const Session& session, const std::string& path, Notifier& notifier);

}  // namespace galopex

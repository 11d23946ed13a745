#pragma once

#include <string>

namespace galopex {

class MainWindowModel;
class Notifier;

// The summary of the combination as the main window shows it: name, bets and price, forecast
// and active conditions. UTF-8 with CR LF line ends, exactly the text of the report file,
// closing CR LF included.
std::string summaryText(const MainWindowModel& model);

// Writes the summary to `path` (reportPath("RESUMEN") for the window) as Windows-1252.
// Returns false after telling the user when the file cannot be written.
bool writeSummaryReport(const MainWindowModel& model, const std::string& path, Notifier& notifier);

}  // namespace galopex

#pragma once

#include <string>

namespace galopex {

class Notifier;

// Writes a report of the scrutiny or the analysis (UTF-8 text, stored as Windows-1252) to
// `path`. Returns false after telling the user when the file cannot be written.
bool writeCheckingReport(const std::string& path, const std::string& utf8Text, Notifier& notifier);

}  // namespace galopex

#pragma once

#include <string>

namespace galopex {

class DocumentOpener;
class MessageBoxes;

// Reports end in the desktop's text viewer. When it cannot be started the user is told, and
// told where the report was written, so it can be opened by hand.
bool openReport(const std::string& path, MessageBoxes& boxes, DocumentOpener& opener);

// Writes `utf8Text` as the report at `path` (Windows-1252, replacing the old one) and opens it.
// Returns false after telling the user when either step fails.
bool showReport(const std::string& path, const std::string& utf8Text, MessageBoxes& boxes,
                DocumentOpener& opener);

}  // namespace galopex

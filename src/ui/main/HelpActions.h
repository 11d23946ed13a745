#pragma once

#include <string>

namespace galopex {

class DocumentOpener;
class MessageBoxes;

inline constexpr const char* kManualFileName = "ayudagalopex.pdf";

// The manual's full path: beside the executable, else in the installed data folder
// (<prefix>/share/galopex); empty text when neither holds it.
std::string manualPath();

// Opens the manual with the desktop's PDF viewer, or says why it could not: missing, unreadable,
// or no viewer to open it (then where it is, to be opened by hand).
void openManual(DocumentOpener& opener, MessageBoxes& boxes);
void openManual(const std::string& path, DocumentOpener& opener, MessageBoxes& boxes);

// The lines of the "Acerca de ..." message, separated by CR LF.
std::string aboutText();
void showAbout(MessageBoxes& boxes);

}  // namespace galopex

#pragma once

#include <string>

namespace galopex {

class Notifier;

// Text reports: built in UTF-8 with CR LF line ends, stored as Windows-1252 under a fixed
// name ("GALOPEX_" + name + ".txt") in the program's folder.

// Converts UTF-8 text to Windows-1252. A character that has no Windows-1252 form becomes "?".
std::string toWindows1252(const std::string& utf8);

// The per-user folder where reports and the printer configuration live:
// $XDG_DATA_HOME/galopex (only when that is an absolute path, as the XDG rules say), else
// $HOME/.local/share/galopex. Created when missing.
// Returns an empty text when no such folder can be made.
std::string programFolder();

// Full path of the report named `name` ("RESUMEN", "PREMIOS", ...) in the program's folder,
// made when missing. It is that path even when the folder cannot be made, so the report's
// write fails naming the folder instead of writing somewhere else.
std::string reportPath(const std::string& name);

// Writes `utf8Text` to `path` as Windows-1252, replacing the previous file only once the new
// one is complete. On failure returns false with the system's description in `error`; a folder
// that is missing or cannot take files is named in it.
bool writeReport(const std::string& path, const std::string& utf8Text, std::string& error);

// The message that tells the user a report could not be written, `error` being the system's
// description: "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (…)".
std::string reportFailureMessage(const std::string& error);

// The same, telling the user "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (…)" when the
// file cannot be written.
bool writeReport(const std::string& path, const std::string& utf8Text, Notifier& notifier);

}  // namespace galopex

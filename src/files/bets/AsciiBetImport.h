#pragma once

#include <string>

#include "files/bets/AsciiBetReader.h"

namespace galopex {

class Session;
class Notifier;
class Progress;

// Imports an ASCII bet file (one bet "010203040506" per line, lines ended by CR LF, LF or CR)
// as the base of the combination: the grid shows the horses that occur and the imported bets
// become the final list. `displayName` is what the window shows as the file's name.
// Returns false after telling the user when the file cannot be read or holds a field that is
// not a number, and silently when the stop was requested during the read; nothing of the file
// is kept then and the previous final list stays.
bool importAsciiBets(Session& session, const std::string& path, const std::string& displayName,
                     Progress& progress, Notifier& notifier,
                     const AsciiImportSettings& settings = {});

}  // namespace galopex

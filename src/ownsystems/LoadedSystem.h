#pragma once

#include <cstdint>
#include <string>

#include "files/bets/AsciiBetReader.h"
#include "ownsystems/SystemShape.h"

namespace galopex {

struct AppState;
class Notifier;
class Progress;

// An own system as the own-systems window holds it; its bets are importedBets 1..count.
struct LoadedSystem {
    bool loaded = false;  // the shape is shown only after a successful load
    int32_t count = 0;
    HorseOccurrences occurrences{};
    SystemShape shape{};
};

// Loads an own system from an ASCII bet file into importedBets, read as the bet import
// reads. Unlike that import it leaves the forecast and finalBets alone, and warns of an
// empty file without the format line. Progress is shown through setImported. Returns false
// after telling the user when the file cannot be read; nothing is loaded then.
bool loadOwnSystem(AppState& state, LoadedSystem& system, const std::string& path,
                   Progress& progress, Notifier& notifier,
                   const AsciiImportSettings& settings = {});

}  // namespace galopex

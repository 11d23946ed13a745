/*
 * Loads an own system from an ASCII bet file. loadOwnSystem resets the system, reads the bets into
 * importedBets along with the horses found at each position, and derives the shape and the count.
 * A read failure or a lack of memory goes to failLoad, which clears the system and importedBets
 * and shows the error.
 */
#include "ownsystems/LoadedSystem.h"

#include <new>

#include "core/AppState.h"
#include "core/Notifier.h"
#include "core/Progress.h"

namespace galopex {

namespace {

bool failLoad(AppState& state, LoadedSystem& system, const std::string& description,
              Notifier& notifier) {
    system = LoadedSystem{};
    state.importedBets.release();
    notifier.error(importFailureMessage(description));
    return false;
}

void warnAbout(const AsciiBetsRead& read, Notifier& notifier) {
    // Only one warning is given, and replaced values take precedence over an empty file.
    if (read.replaced)
        notifier.warning(kReplacedValuesWarning);
    else if (read.count == 0)
        notifier.warning(kNoBetsWarning);
}

}  // namespace

bool loadOwnSystem(AppState& state, LoadedSystem& system, const std::string& path,
                   Progress& progress, Notifier& notifier, const AsciiImportSettings& settings) {
    system = LoadedSystem{};
    progress.setImported(0);
    try {
        AsciiBetsRead read;
        {
            AsciiBetFile file(path);
            read =
                file.readBets(state.importedBets, system.occurrences, settings, progress, notifier);
        }
        system.count = read.count;
        system.shape = shapeOf(system.occurrences);
        system.loaded = true;
        progress.setImported(read.count);
        warnAbout(read, notifier);
        return true;
    } catch (const AsciiReadFailure& failure) {
        return failLoad(state, system, failure.what(), notifier);
    } catch (const std::bad_alloc&) {
        return failLoad(state, system, "memoria insuficiente", notifier);
    }
}

}  // namespace galopex

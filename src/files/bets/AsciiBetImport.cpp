#include "files/bets/AsciiBetImport.h"

#include <new>

#include "core/Notifier.h"
#include "core/Progress.h"
#include "core/Session.h"

namespace galopex {

namespace {

void warnAbout(const AsciiBetsRead& read, Notifier& notifier) {
    if (read.replaced)
        notifier.warning(kReplacedValuesWarning);
    else if (read.count == 0)
        notifier.warning(std::string(kNoBetsWarning) +
                         "\r\nEl fichero ha de estar en formato: 010203040506");
}

void markOccurringHorses(const HorseOccurrences& occurrences, ForecastGrid& grid) {
    for (int h = 1; h <= kHorses; ++h)
        for (int p = 1; p <= kPositions; ++p)
            if (occurrences[h][p] > 0) grid.mark(p, h);
}

// Nothing of the file is kept; the previous final list stays.
bool dropImport(AppState& state) {
    state.importedBets.release();
    state.importedCount = 0;
    state.horseTables.clearOccurrences();
    return false;
}

bool failImport(AppState& state, const std::string& description, Notifier& notifier) {
    dropImport(state);
    notifier.error(importFailureMessage(description));
    return false;
}

}  // namespace

bool importAsciiBets(Session& session, const std::string& path, const std::string& displayName,
                     Progress& progress, Notifier& notifier, const AsciiImportSettings& settings) {
    AppState& state = session.state();
    session.clearGrid();
    session.resetCounters();
    session.asciiFileName = displayName;
    try {
        AsciiBetsRead read;
        {
            AsciiBetFile file(path);
            // Not `= "0"`: GCC 12 at -O3 takes that for an overlapping copy (-Wrestrict).
            session.cyclesText.assign(1, '0');
            read = file.readBets(state.importedBets, state.horseTables.occurrences, settings,
                                 progress, notifier);
        }
        // A stop is the user's cancel: half a file is no base.
        if (read.stopped) return dropImport(state);
        state.importedCount = read.count;
        // The list was sized from the file: no row past the bets read, as every list of bets.
        state.importedBets.trim(read.count);
        progress.setImported(read.count);
        warnAbout(read, notifier);
        // The final list is the imported one: the same rows, not a copy of them (either gets
        // rows of its own once written).
        state.finalBets = state.importedBets;
        markOccurringHorses(state.horseTables.occurrences, session.grid);
        session.reductionShown = read.count;
        return true;
    } catch (const AsciiReadFailure& failure) {
        return failImport(state, failure.what(), notifier);
    } catch (const std::bad_alloc&) {
        return failImport(state, "memoria insuficiente", notifier);
    }
}

}  // namespace galopex

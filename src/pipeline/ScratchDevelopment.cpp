#include "pipeline/ScratchDevelopment.h"

#include "core/Session.h"

namespace galopex {

HorseSelection startScratchDevelopment(Session& session) {
    AppState& state = session.state();
    if (!session.reduceColocado) session.grid.setCount(kColocado, 1);
    HorseSelection selection = forecastSelection(session.grid, session.reduceColocado);
    // The development is sized by the horses really marked, so a count that disagrees with
    // the marks can never make it write past its list.
    state.totalDev = static_cast<int32_t>(developmentSize(selection));
    HorseTables& tables = state.horseTables;
    tables.clearOccurrences();
    for (int p = 1; p <= kPositions; ++p)
        for (uint8_t h : selection[p])
            tables.occurrences[h][p] =
                static_cast<int32_t>(state.totalDev / static_cast<int64_t>(selection[p].size()));
    session.reductionShown = state.totalDev;
    tables.buildIndexTables();
    return selection;
}

}  // namespace galopex

/*
 * Builds the final list from a loaded own system and the marked grid. produceOwnSystem refuses an
 * empty system and uses checkSystemShape to check that both have the same counts in any order.
 * generateOwnSystem then maps positions by count, builds a per-position horse translation and
 * rewrites every imported bet into finalBets.
 */
#include "ownsystems/SystemGeneration.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/AppState.h"
#include "core/ForecastGrid.h"
#include "core/Notifier.h"
#include "ownsystems/PositionMap.h"

namespace galopex {

namespace {

// [loaded position][loaded horse] -> horse of the grid position that position is mapped to.
using HorseTranslation = std::array<std::array<uint8_t, kHorses + 1>, kPositions + 1>;

// The first horse after `after` marked at position p; beyond 20 when there is none.
int nextMarked(const ForecastGrid& grid, int p, int after) {
    // Returns 21 when no marked horse follows `after`.
    int h = after + 1;
    while (h <= kHorses && !grid.isMarked(p, h)) ++h;
    return h;
}

HorseTranslation translationOf(const LoadedSystem& system, const ForecastGrid& grid,
                               const PositionMap& map) {
    HorseTranslation translation{};
    for (int p = 1; p <= kPositions; ++p) {
        int gridHorse = 0;
        for (int h = 1; h <= kHorses; ++h) {
            // Horses are paired in ascending order: loaded horses 3, 7 and 9 at a position whose
            // mapped grid position marks 2, 5 and 11 become 2, 5 and 11.
            if (system.occurrences[h][p] == 0) continue;
            gridHorse = nextMarked(grid, map[p], gridHorse);
            translation[p][h] = static_cast<uint8_t>(gridHorse);
        }
    }
    return translation;
}

}  // namespace

bool checkSystemShape(const LoadedSystem& system, const ForecastGrid& grid, Notifier& notifier) {
    if (sameCounts(system.shape, shapeOf(grid))) return true;
    notifier.error("ERROR: El Sistema creado NO coincide con el sistema importado");
    return false;
}

bool generateOwnSystem(AppState& state, const LoadedSystem& system, const ForecastGrid& grid) {
    // The grid's shape is taken from its marks, which the horse translation is built from too.
    SystemShape gridShape = shapeOf(grid);
    PositionMap map = mapPositions(system.shape, gridShape);
    // The count is kept within 0..capacity, so no row beyond importedBets is read.
    int32_t count = static_cast<int32_t>(
        std::max<int64_t>(0, std::min<int64_t>(system.count, state.importedBets.capacity())));
    // A position with no horses stays unmapped, so the map can be incomplete even when the counts
    // agree; that matters only when there are bets to translate.
    if (!sameCounts(system.shape, gridShape) || (count > 0 && !isComplete(map))) return false;
    HorseTranslation translation = translationOf(system, grid, map);
    BetList generated;
    generated.allocate(count);
    for (int32_t j = 1; j <= count; ++j)
        for (int p = 1; p <= kPositions; ++p)
            generated.at(j, map[p]) = translation[p][state.importedBets.at(j, p)];
    // The list replaces finalBets only after every row is written, so a bad_alloc from allocate
    // leaves the previous list in place.
    state.finalBets = std::move(generated);
    state.finalCount = count;
    return true;
}

bool produceOwnSystem(AppState& state, const LoadedSystem& system, const ForecastGrid& grid,
                      Notifier& notifier) {
    if (system.count <= 0) {
        notifier.error("ERROR: Hay 0 apuestas importadas");
        return false;
    }
    // The && means nothing is generated unless the shape check passes.
    return checkSystemShape(system, grid, notifier) && generateOwnSystem(state, system, grid);
}

}  // namespace galopex

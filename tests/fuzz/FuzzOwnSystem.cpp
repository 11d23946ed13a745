// libFuzzer target: any bytes as an own system, loaded and translated onto a grid of its shape.

#include "FuzzInput.h"
#include "core/AppState.h"
#include "core/ForecastGrid.h"
#include "core/Progress.h"
#include "core/SilentNotifier.h"
#include "ownsystems/LoadedSystem.h"
#include "ownsystems/SystemGeneration.h"

namespace {

// A grid of the system's shape, its positions turned by `turn` and its horses shifted by
// `shift`, so that the position map and the horse translation both have work to do.
galopex::ForecastGrid gridOfShape(const galopex::SystemShape& shape, int turn, int shift) {
    galopex::ForecastGrid grid;
    for (int p = 1; p <= galopex::kPositions; ++p) {
        int q = (p - 1 + turn) % galopex::kPositions + 1;
        for (int k = 0; k < shape[p]; ++k) grid.mark(q, (k + shift) % galopex::kHorses + 1);
        grid.setCount(q, shape[p]);
    }
    return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    int turn = data[0] % galopex::kPositions;
    int shift = (data[0] / galopex::kPositions) % galopex::kHorses;
    std::string path = galopex::fuzz::writeInput(data + 1, size - 1);
    galopex::AppState state;
    galopex::Progress progress;
    galopex::SilentNotifier notifier;
    galopex::LoadedSystem system;
    galopex::AsciiImportSettings settings;
    settings.maxBets = 64;
    settings.blockBytes = 5;
    if (!galopex::loadOwnSystem(state, system, path, progress, notifier, settings)) return 0;
    galopex::ForecastGrid grid = gridOfShape(system.shape, turn, shift);
    if (!galopex::produceOwnSystem(state, system, grid, notifier)) {
        if (system.count > 0) __builtin_trap();  // a grid of the same shape always fits
        return 0;
    }
    if (state.finalCount != system.count) __builtin_trap();
    for (int32_t k = 1; k <= state.finalCount; ++k)
        for (int p = 1; p <= galopex::kPositions; ++p)
            if (!grid.isMarked(p, state.finalBets.at(k, p))) __builtin_trap();
    return 0;
}

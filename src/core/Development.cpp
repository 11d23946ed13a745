#include "core/Development.h"

#include "core/ForecastGrid.h"
#include "core/Progress.h"
#include "core/WorkMeter.h"

namespace galopex {

HorseSelection forecastSelection(const ForecastGrid& grid, bool reduceColocado) {
    HorseSelection selection;
    for (int p = 1; p <= kPositions; ++p) {
        if (p == kColocado && !reduceColocado) {
            selection[p] = {1};
            continue;
        }
        for (int h = 1; h <= kHorses; ++h)
            if (grid.isMarked(p, h)) selection[p].push_back(static_cast<uint8_t>(h));
    }
    return selection;
}

int64_t developmentSize(const HorseSelection& selection) {
    int64_t size = 1;
    for (int p = 1; p <= kPositions; ++p) size *= static_cast<int64_t>(selection[p].size());
    return size;
}

void developForecast(const HorseSelection& selection, BetList& bets) {
    Progress unseen;
    developForecast(selection, bets, unseen);
}

bool developForecast(const HorseSelection& s, BetList& bets, Progress& progress) {
    const int64_t size = developmentSize(s);
    bets.allocate(size);
    if (size == 0) return true;
    // The stop is read and the share reported once per run of the last position: at most 20
    // bets apart, so a stop is seen within microseconds at the WorkMeter's pace.
    WorkMeter meter(progress, size);
    const int64_t lastRun = static_cast<int64_t>(s[6].size());
    uint8_t* out = bets.row(1);
    for (uint8_t h1 : s[1])
        for (uint8_t h2 : s[2])
            for (uint8_t h3 : s[3])
                for (uint8_t h4 : s[4])
                    for (uint8_t h5 : s[5]) {
                        for (uint8_t h6 : s[6]) {
                            out[0] = h1;
                            out[1] = h2;
                            out[2] = h3;
                            out[3] = h4;
                            out[4] = h5;
                            out[5] = h6;
                            out += kPositions;
                        }
                        if (meter.advance(lastRun)) return false;
                    }
    meter.complete();
    return true;
}

}  // namespace galopex

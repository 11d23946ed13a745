/*
 * Gathers the grid's marked colocado horses in ascending order and deals them to rows through one
 * cursor, next_, that carries over between calls.
 */
#include "pipeline/ColocadoRotation.h"

#include "core/ForecastGrid.h"
#include "core/Positions.h"

namespace galopex {

ColocadoRotation::ColocadoRotation(const ForecastGrid& grid) {
    for (int h = 1; h <= kHorses; ++h)
        if (grid.isMarked(kColocado, h)) horses_.push_back(static_cast<uint8_t>(h));
}

void ColocadoRotation::give(uint8_t* bet) {
    const size_t m = horses_.size();
    // This preset is what a row keeps when its winner equals every horse.
    bet[kColocado - 1] = horses_[next_];
    size_t failed = 0;
    bool done = false;
    while (!done && failed < m) {
        if (horses_[next_] != bet[kRace5Winner - 1]) {
            bet[kColocado - 1] = horses_[next_];
            done = true;
        } else {
            ++failed;
        }
        // The cursor moves after every try, the winning one too: with horses {3,7}, cursor 0 and
        // winner 3, the row gets 7 and the cursor ends at 0.
        next_ = next_ + 1 == m ? 0 : next_ + 1;
    }
}

}  // namespace galopex

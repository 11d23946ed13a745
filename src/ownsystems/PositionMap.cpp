/*
 * Matches loaded positions to grid positions with the same horse count, taking them greedily in
 * position order, and tells whether every position was matched.
 */
#include "ownsystems/PositionMap.h"

namespace galopex {

PositionMap mapPositions(const SystemShape& loaded, const SystemShape& grid) {
    PositionMap map{};
    SystemShape unused = grid;
    for (int d = 1; d <= kPositions; ++d) {
        for (int e = 1; e <= kPositions; ++e) {
            // Taken and empty grid positions hold 0, so a loaded position with no horses stays
            // unmapped.
            if (unused[e] != 0 && unused[e] == loaded[d]) {
                map[d] = e;
                unused[e] = 0;
                break;
            }
        }
    }
    return map;
}

bool isComplete(const PositionMap& map) {
    for (int d = 1; d <= kPositions; ++d)
        if (map[d] == 0) return false;
    return true;
}

}  // namespace galopex

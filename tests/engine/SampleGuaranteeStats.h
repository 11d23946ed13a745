/*
 * Builds a fixed GuaranteeStats for report tests. cell(k, j, least, most) sets cellMin and cellMax
 * at [k][j].
 */
#pragma once

#include "guarantees/GuaranteeStats.h"

namespace galopex::test {

// 20 results: 2 at level 6, none at 5, 5 at 4, 3 at 3, 4 at 2 and 6 below.
inline GuaranteeStats sampleStats() {
    GuaranteeStats s;
    s.results = 20;
    // count is indexed by level 0 to 6 and sums to 14. The other 6 of the 20 results are the ones
    // below level 2, which count does not hold.
    s.count = {0, 0, 4, 3, 5, 0, 2};
    auto cell = [&](int k, int j, int32_t least, int32_t most) {
        s.cellMin[k][j] = least;
        s.cellMax[k][j] = most;
    };
    cell(6, 6, 1, 2);
    cell(6, 5, 0, 3);
    cell(6, 4, 2, 2);
    cell(6, 3, 10, 15);
    cell(6, 2, 4, 123456);
    cell(4, 4, 1, 1);
    cell(4, 3, 0, 7);
    cell(4, 2, 3, 9);
    cell(3, 3, 1, 4);
    cell(3, 2, 2, 2);
    cell(2, 2, 1, 1234567);
    return s;
}

}  // namespace galopex::test

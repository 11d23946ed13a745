/*
 * Fills a Session with a small combination that touches every kind of line the base writer has. It
 * supplies marked cells, winning-column lists, group, twin and rating conditions, and a full set
 * of options, together with a fixed BaseStamp for tests to pass in.
 */
#pragma once

#include "core/Session.h"
#include "files/base/BaseWriter.h"

namespace galopex::test {

// A fixed stamp, so each test run writes the same stamp.
inline const BaseStamp kStamp{"01/02/2024", "10:20:30"};

// A small combination touching every kind of line the writer has.
inline void fillSmallSession(Session& session) {
    session.grid.mark(1, 1);
    session.grid.mark(1, 5);
    session.grid.mark(6, 20);
    session.winningColumnLists = {0, 2, 0, 19, 0, 0, 1};
    // All the conditions below are written into the state the session refers to.
    ConditionSet& c = session.state().conditions;
    c.filterActive[kTwinsSwitch] = 1;
    // Group 3 gets allowed-hit entries and three horses, so it forms a full group line.
    c.groups.allowedHits[3][0] = c.groups.allowedHits[3][2] = 1;
    c.groups.horse[3][2][3] = c.groups.horse[3][2][7] = c.groups.horse[3][2][12] = 1;
    c.groups.twinFirst[3][1] = 5, c.groups.twinSecond[3][1] = 6;
    c.groups.twinFirst[3][3] = 7, c.groups.twinSecond[3][3] = 8;  // after a hole: takes no part
    c.groups.horse[4][1][1] = 1;                                  // no hits: left out
    c.groups.allowedHits[5][5] = 1;                               // hits but no horses
    c.twins.first[1] = 1, c.twins.second[1] = 2;
    c.twins.first[2] = 20, c.twins.second[2] = 19;
    // The count matches the two pairs filled at indices 1 and 2.
    c.twins.count = 2;
    c.ratings.min[1][1] = -3, c.ratings.max[1][1] = 3;  // sums to 0: left out
    c.ratings.value[1][1][1] = 9;
    c.ratings.min[2][1] = -1, c.ratings.max[2][1] = 5;
    c.ratings.value[1][2][1] = -5;
    c.ratings.value[3][2][20] = 12;
    c.ratings.raceActive[2][4] = 0;
    // With designated initializers, any option not named here takes its default value.
    session.options = {.typeIndex = 2,
                       .reductorIndex = 0,
                       .modeIndex = 0,
                       .percentageText = "80",
                       .columnsText = "5",
                       .sectorText = "50",
                       .cyclesOn = true,
                       .reduceColocadoChecked = false,
                       .optimize = true,
                       .optimizeSecondsText = "25"};
}

}  // namespace galopex::test

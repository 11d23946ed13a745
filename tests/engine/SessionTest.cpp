/*
 * Drives a Session through cell clicks and option changes and checks the grid counts, the total
 * development kept in AppState, and the saved flag. Cases cover the colocado (position 6) counted
 * with and without reduction, a restart that clears a used state, and win estimates that mark the
 * base unsaved only when they change.
 */
#include <gtest/gtest.h>

#include "core/Session.h"

namespace galopex {
namespace {

TEST(Session, ColocadoNotReducedCountsOneForSeveralHorses) {
    AppState state;
    Session session(state);
    session.setReduceColocadoChecked(false);
    // This marks two horses in each of positions 1 to 5.
    for (int p = 1; p <= 5; ++p) session.clickCell(p, 1), session.clickCell(p, 2);
    session.clickCell(6, 1);
    session.clickCell(6, 2);
    session.clickCell(6, 3);
    EXPECT_EQ(session.grid.count(6), 1);
    // With the colocado not reduced, its three horses count as one, so the total is 2^5 × 1 = 32.
    EXPECT_EQ(state.totalDev, 32);
    session.setReduceColocadoChecked(true);
    // Turning reduction on recomputes the total at once without further clicks: 2^5 × 3 = 96.
    EXPECT_EQ(state.totalDev, 96);
    // The change leaves the base marked unsaved.
    EXPECT_FALSE(state.baseSaved);
}

// The colocado's count as each horse is added, the colocado reduced or not: not reduced, any
// two or more horses count one.
TEST(Session, ColocadoCountFollowsItsMarkedHorses) {
    struct Case {
        const char* name;
        bool reduced;
        int horses;
        int count;
    } cases[] = {
        {"not reduced, one horse", false, 1, 1},    {"not reduced, two horses", false, 2, 1},
        {"not reduced, three horses", false, 3, 1}, {"reduced, one horse", true, 1, 1},
        {"reduced, two horses", true, 2, 2},        {"reduced, three horses", true, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState state;
        Session session(state);
        session.setReduceColocadoChecked(c.reduced);
        for (int p = 1; p <= 5; ++p) session.clickCell(p, 1);
        for (int h = 1; h <= c.horses; ++h) session.clickCell(6, h);
        EXPECT_EQ(session.grid.count(6), c.count);
        // With one horse in each of positions 1 to 5, the total equals the colocado count; for
        // example, reduced with three horses gives 3.
        EXPECT_EQ(state.totalDev, c.count);
    }
}

// The program opens on a clean session, whatever a previous use left in the state.
TEST(Session, StartsAfreshWithNothingToSave) {
    AppState state;
    Session session(state);
    session.clickCell(1, 3);
    // These lines leave traces of earlier use in the state, the conditions and the options.
    state.winningColumn[2] = 9;
    state.conditions.setActive(kTwinsSwitch, true);
    state.conditions.groups.current = 4;
    session.options.reduceColocadoChecked = false;
    session.startAfresh();
    EXPECT_FALSE(session.grid.isMarked(1, 3));
    EXPECT_EQ(session.grid.count(1), 0);
    EXPECT_EQ(state.winningColumn, (AppState{}.winningColumn));
    EXPECT_FALSE(state.conditions.active(kTwinsSwitch));
    EXPECT_EQ(state.conditions.groups.current, 1);
    // After the restart, the reduction flag reads false, in step with the option set to false just
    // before.
    EXPECT_FALSE(session.reduceColocado);
    // A fresh session has nothing to save.
    EXPECT_TRUE(state.baseSaved);
}

// Closing the estimates window asks about saving only when an estimate really changed.
TEST(Session, WinEstimatesMarkUnsavedOnlyWhenChanged) {
    WinEstimates typed;
    typed.percent[2][7] = 35.5;
    struct Case {
        const char* name;
        WinEstimates before;
        bool savedAfter;
    } cases[] = {{"same values", typed, true}, {"new values", WinEstimates{}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState state;
        state.winEstimates = c.before;
        // The session is built after the estimates are set, so the case's values are its starting
        // point.
        Session session(state);
        session.setWinEstimates(typed);
        EXPECT_EQ(state.winEstimates, typed);
        EXPECT_EQ(state.baseSaved, c.savedAfter);
    }
}

}  // namespace
}  // namespace galopex

#include <gtest/gtest.h>

#include "core/Session.h"

namespace galopex {
namespace {

TEST(Session, ColocadoNotReducedCountsOneForSeveralHorses) {
    AppState state;
    Session session(state);
    session.setReduceColocadoChecked(false);
    for (int p = 1; p <= 5; ++p) session.clickCell(p, 1), session.clickCell(p, 2);
    session.clickCell(6, 1);
    session.clickCell(6, 2);
    session.clickCell(6, 3);
    EXPECT_EQ(session.grid.count(6), 1);
    EXPECT_EQ(state.totalDev, 32);
    session.setReduceColocadoChecked(true);
    EXPECT_EQ(state.totalDev, 96);
    EXPECT_FALSE(state.baseSaved);
}

}  // namespace
}  // namespace galopex

#include <gtest/gtest.h>

#include "core/MainWindowModel.h"

namespace galopex {
namespace {

TEST(MainWindowModel, ColocadoNotReducedCountsOneForSeveralHorses) {
    AppState state;
    MainWindowModel model(state);
    model.setReduceColocadoChecked(false);
    for (int p = 1; p <= 5; ++p) model.clickCell(p, 1), model.clickCell(p, 2);
    model.clickCell(6, 1);
    model.clickCell(6, 2);
    model.clickCell(6, 3);
    EXPECT_EQ(model.grid.count(6), 1);
    EXPECT_EQ(state.totalDev, 32);
    model.setReduceColocadoChecked(true);
    EXPECT_EQ(state.totalDev, 96);
    EXPECT_FALSE(state.baseSaved);
}

}  // namespace
}  // namespace galopex

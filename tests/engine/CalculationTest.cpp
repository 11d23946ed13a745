/*
 * Runs Calculation end to end on a Session over an AppState, with horses marked through clickCell,
 * and checks what each run leaves behind. The tests cover how the colocado is handed out when it
 * is not reduced, the progress of every phase, and what a stop keeps or clears. They also cover
 * the question asked before reducing a colocado, the errors that end a run, and bets taken from an
 * imported file. Session::reductionShown tells how many rows of finalBets form the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RecordingNotifier.h"
#include "core/Development.h"
#include "core/Progress.h"
#include "pipeline/Calculation.h"
#include "reduction/DevelopmentShape.h"

namespace galopex {
namespace {

class CalculationTest : public ::testing::Test {
  protected:
    void mark(int p, std::initializer_list<int> horses) {
        for (int h : horses) session.clickCell(p, h);
    }
    // A fresh progress per run, as the window and the command line give.
    bool calculate() {
        // A stop asked in one run, as the errors test does, would otherwise end the next run at
        // once.
        progress = std::make_unique<Progress>();
        Calculation calculation(session, *progress, notifier);
        bool ok = calculation.run();
        cycles = calculation.cycles();
        return ok;
    }
    std::array<uint8_t, 6> finalBet(int32_t k) const {
        std::array<uint8_t, 6> b{};
        std::copy(state.finalBets.row(k), state.finalBets.row(k) + 6, b.begin());
        return b;
    }

    AppState state;
    Session session{state};
    // Used as it is by tests that build a Calculation without calling calculate.
    std::unique_ptr<Progress> progress = std::make_unique<Progress>();
    test::RecordingNotifier notifier;
    int64_t cycles = 0;
};

TEST_F(CalculationTest, ColocadoNotReducedIsHandedOutInRotationSkippingTheWinner) {
    session.setReduceColocadoChecked(false);
    for (int p = 1; p <= 4; ++p) mark(p, {1, 2});
    mark(5, {1, 2});
    mark(6, {1, 2, 3});
    // Two horses in each of races 1–5 give 2^5 = 32; the three colocado horses do not multiply the
    // total, because the colocado is not reduced.
    EXPECT_EQ(state.totalDev, 32);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(notifier.questions.empty());
    ASSERT_EQ(session.reductionShown, 32);
    // Every developed bet carried horse 1 as its colocado.
    for (int64_t k = 1; k <= 32; ++k) EXPECT_EQ(state.bets.at(k, 6), 1);
    // Cursor over {1,2,3} carried from row to row; a horse equal to the winner is skipped.
    std::vector<int> colocados;
    for (int32_t k = 1; k <= 4; ++k) colocados.push_back(finalBet(k)[5]);
    // Rows 1..4 have winners 1, 2, 1, 2.
    EXPECT_EQ(colocados, (std::vector<int>{2, 3, 2, 3}));
    // In no row do the winner and the colocado coincide.
    for (int32_t k = 1; k <= 32; ++k) EXPECT_NE(finalBet(k)[4], finalBet(k)[5]);
}

// Every percentage reported, in order, under the name of its phase.
class PhaseRecorder : public Progress {
  public:
    void setPercent(int percent) override {
        Progress::setPercent(percent);
        shown[phase()].push_back(percent);
    }
    std::map<std::string, std::vector<int>> shown;
};

TEST_F(CalculationTest, TheBarMovesThroughEveryPhase) {
    session.setReduceColocadoChecked(false);
    // Ten horses in races 1–5 give 10^5 = 100000 rows; the colocado again does not multiply them.
    for (int p = 1; p <= 5; ++p) mark(p, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    mark(6, {1, 2, 3});
    PhaseRecorder recorder;
    ASSERT_TRUE(Calculation(session, recorder, notifier).run());
    ASSERT_EQ(session.reductionShown, 100000);
    for (const char* phase : {"Desarrollando", "Condicionando", "Preparando las apuestas",
                              "Copiando las apuestas", "Repartiendo el colocado"}) {
        const std::vector<int>& percents = recorder.shown[phase];
        // Each phase reports at least 0, a value in between and 100, and never goes back.
        ASSERT_GE(percents.size(), 3u) << phase;
        EXPECT_EQ(percents.front(), 0) << phase;
        EXPECT_EQ(percents.back(), 100) << phase;
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end())) << phase;
    }
}

// Flattens the marks of all 6 positions and 20 horses, so the grid can be compared before and
// after a run.
std::vector<bool> marks(const Session& session) {
    std::vector<bool> marked;
    for (int p = 1; p <= 6; ++p)
        for (int h = 1; h <= 20; ++h) marked.push_back(session.grid.isMarked(p, h));
    return marked;
}

// "Detener" pressed halfway through one phase, as the window's button does it.
class StopHalfway : public PhaseRecorder {
  public:
    explicit StopHalfway(std::string phase) : phase_(std::move(phase)) {}
    void setPercent(int percent) override {
        PhaseRecorder::setPercent(percent);
        // Stops only once the named phase reaches half, so the phases before it run whole.
        if (phase() == phase_ && percent >= 50) requestStop();
    }

  private:
    std::string phase_;
};

TEST_F(CalculationTest, AStopBeforeTheListIsWholeLeavesNoResultAndKeepsTheInput) {
    struct Case {
        const char* phase;
        bool conditioned;  // the conditioning had ended, so its count stands
    };
    for (const Case& c :
         {Case{"Desarrollando", false}, Case{"Condicionando", false},
          Case{"Preparando las apuestas", true}, Case{"Copiando las apuestas", true}}) {
        // A fresh state and session for each case, so one case's stop cannot carry into the next.
        AppState fresh;
        Session work(fresh);
        for (int p = 1; p <= 6; ++p)
            for (int h = 1; h <= 12; ++h) work.clickCell(p, h);
        // A previous result, which a stopped run must not leave behind as its own.
        fresh.finalBets.allocate(3);
        work.reductionShown = 3;
        const std::vector<bool> grid = marks(work);
        StopHalfway stop(c.phase);
        // A stop is not a failure: run returns true and no error is given.
        ASSERT_TRUE(Calculation(work, stop, notifier).run()) << c.phase;
        EXPECT_TRUE(notifier.errors.empty()) << c.phase;
        EXPECT_EQ(work.reductionShown, 0) << c.phase;
        // The stale three-row result is released, not kept as this run's own.
        EXPECT_LT(fresh.finalBets.capacity(), 1) << c.phase;
        EXPECT_LT(fresh.bets.capacity(), 1) << c.phase;
        EXPECT_EQ(work.cyclesText, "0") << c.phase;
        // Twelve horses in all six races give 12^6 = 2985984, set before any stop.
        EXPECT_EQ(fresh.totalDev, 12 * 12 * 12 * 12 * 12 * 12) << c.phase;
        // Only stops after the conditioning phase leave its count above 0.
        EXPECT_EQ(fresh.conditionedCount > 0, c.conditioned) << c.phase;
        // The phase ended where it was stopped, long before its end.
        const std::vector<int>& percents = stop.shown[c.phase];
        ASSERT_FALSE(percents.empty()) << c.phase;
        // Stopped at 50, the phase stayed far from 100; the limit of 60 allows for reports given
        // after the request.
        EXPECT_LT(*std::max_element(percents.begin(), percents.end()), 60) << c.phase;
        // The reduction phase never started.
        EXPECT_TRUE(stop.shown["Reduciendo"].empty()) << c.phase;
        EXPECT_EQ(marks(work), grid) << c.phase;
        EXPECT_TRUE(stop.stopRequested()) << c.phase;
    }
}

TEST_F(CalculationTest, AStopDuringTheHandOutKeepsTheWholeList) {
    session.setReduceColocadoChecked(false);
    for (int p = 1; p <= 5; ++p) mark(p, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    mark(6, {1, 2, 3});
    StopHalfway stop("Repartiendo el colocado");
    ASSERT_TRUE(Calculation(session, stop, notifier).run());
    ASSERT_EQ(session.reductionShown, 100000);
    // Every row has its colocado: none is left with the placeholder beside a winner 1.
    for (int32_t k = 1; k <= 100000; ++k) EXPECT_NE(finalBet(k)[4], finalBet(k)[5]) << k;
    // The hand-out went on past the stop and reached 100.
    EXPECT_EQ(stop.shown["Repartiendo el colocado"].back(), 100);
}

TEST_F(CalculationTest, TheCyclesLimitsDoNotStopThePhasesBeforeThem) {
    for (int p = 1; p <= 6; ++p) mark(p, {1, 2, 3});
    // A limit of the command line already reached: only the cycles read it.
    class LimitReached : public Progress {
        // Always reports a stop; the phases before the cycles run regardless.
        bool stopRequested() override { return true; }
    } limit;
    ASSERT_TRUE(Calculation(session, limit, notifier).run());
    // 3^4 = 81 for races 1–4 times 6 ordered pairs of different horses in races 5 and 6 gives 486,
    // so only the same-horse bets fell.
    EXPECT_EQ(session.reductionShown, 3 * 3 * 3 * 3 * 3 * 2);
}

TEST_F(CalculationTest, DirectAtOneHundredKeepsTheConditionedBetsInDevelopmentOrder) {
    for (int p = 1; p <= 4; ++p) mark(p, {3});
    mark(5, {1, 2, 3});
    mark(6, {1, 2, 3});
    ASSERT_TRUE(calculate());
    // A single colocado horse is not involved; with three, same-horse bets fall.
    EXPECT_EQ(session.state().conditionedCount, 6);
    EXPECT_EQ(session.reductionShown, 6);
    EXPECT_EQ(cycles, 0);
    // Development order with (1,1) and (3,3) dropped, so the list runs from the pair 1-2 to the
    // pair 3-2.
    EXPECT_EQ(finalBet(1), (std::array<uint8_t, 6>{3, 3, 3, 3, 1, 2}));
    EXPECT_EQ(finalBet(6), (std::array<uint8_t, 6>{3, 3, 3, 3, 3, 2}));
}

TEST_F(CalculationTest, SingleColocadoHorseReducesTheColocadoWithoutAsking) {
    session.setReduceColocadoChecked(false);
    session.options.typeIndex = 1;
    for (int p = 1; p <= 5; ++p) mark(p, {1, 2, 3});
    mark(6, {4});
    session.options.cyclesOn = false;
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(notifier.questions.empty());
    // With a single colocado horse the setting is switched on, though it was unchecked, and no
    // question is asked.
    EXPECT_TRUE(session.reduceColocado);
}

TEST_F(CalculationTest, ColocadoQuestionAnsweredNoChangesNothing) {
    // Answers no to every question.
    test::RecordingNotifier no(false);
    for (int p = 1; p <= 6; ++p) mark(p, {1, 2});
    session.options.typeIndex = 2;
    Calculation calculation(session, *progress, no);
    EXPECT_FALSE(calculation.run());
    ASSERT_EQ(no.questions.size(), 1u);
    EXPECT_EQ(no.questions[0],
              "El colocado tiene más de un pronóstico y ha elegido reducirlo también,\r\n"
              "¿ Desea continuar de todas formas ?");
    // The development ran before the question, but no bets were kept.
    EXPECT_EQ(state.totalDev, 64);
    EXPECT_TRUE(state.bets.empty());
}

TEST_F(CalculationTest, ErrorsEndTheCalculation) {
    EXPECT_FALSE(calculate());
    mark(1, {1});
    for (int p = 2; p <= 6; ++p) mark(p, {1});
    // The only bet has the same horse as race 5 winner and second.
    EXPECT_FALSE(calculate());
    EXPECT_EQ(notifier.errors,
              (std::vector<std::string>{"ERROR: Apuestas del sistema TOTAL igual a 0.",
                                        "ERROR: Se han generado 0 apuestas después de "
                                        "condicionar, cambie las condiciones o el pronóstico"}));
    EXPECT_EQ(session.reductionShown, 0);
    // An error asks the progress to stop.
    EXPECT_TRUE(progress->stopRequested());
}

TEST_F(CalculationTest, StopBeforeTheFirstCycleGivesNoBets) {
    for (int p = 1; p <= 6; ++p) mark(p, {1, 2, 3});
    session.options.typeIndex = 1;
    // A stop request in the first cycle, simulated by a progress that always asks to stop.
    class AlwaysStop : public Progress {
        // Asks to stop from the first check onward; the conditioning still ends, but the cycles
        // give no bets.
        bool stopRequested() override { return true; }
    } stop;
    Calculation calculation(session, stop, notifier);
    ASSERT_TRUE(calculation.run());
    EXPECT_EQ(session.reductionShown, 0);
    EXPECT_EQ(session.cyclesText, "0");
    EXPECT_GT(session.state().conditionedCount, 0);
}

TEST_F(CalculationTest, FromAFileOnlyTheImportedBetsAreConditioned) {
    Session& m = session;
    // Source 1 makes the imported bets, not the whole development, the ones conditioned.
    ASSERT_TRUE(m.switchBaseSource(1, notifier));
    std::vector<std::array<uint8_t, 6>> imported = {
        {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {2, 2, 3, 4, 5, 5}, {2, 2, 3, 4, 7, 6}};
    state.importedBets.allocate(4);
    for (int k = 1; k <= 4; ++k) state.importedBets.setRow(k, imported[k - 1].data());
    state.importedCount = 4;
    state.horseTables.countOccurrences(state.importedBets, 4);
    // Marks each horse at every position where it occurs: race 1 gets {1,2}, races 2–4 one horse
    // each, and races 5 and 6 two each.
    for (int h = 1; h <= 20; ++h)
        for (int p = 1; p <= 6; ++p)
            if (state.horseTables.occurrences[h][p] > 0) m.grid.mark(p, h);
    ASSERT_TRUE(calculate());
    // 2*1*1*1*2*2 gives 8 developed bets, while only the 4 imported ones are conditioned.
    EXPECT_EQ(state.totalDev, 2 * 1 * 1 * 1 * 2 * 2);
    // The duplicate lands on one ordinal; 5-5 is eliminated as the same horse.
    EXPECT_EQ(session.state().conditionedCount, 2);
    EXPECT_EQ(finalBet(1), (std::array<uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(finalBet(2), (std::array<uint8_t, 6>{2, 2, 3, 4, 7, 6}));
}

}  // namespace
}  // namespace galopex

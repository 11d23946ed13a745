/*
 * Checks PrizeChanceCalculation, which gives the chance that a list's best bet lands in each prize
 * level, against a brute-force sum over every race result. RaceChances::from turns percent
 * estimates into win chances for races 1 to 4 and ordered first-second pair chances for race 5, or
 * refuses them with a message. A last test runs the full Calculation on a marked grid. It then
 * checks that, with all chance on the marked horses, the reduced list reaches its guaranteed level
 * with certainty.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RecordingNotifier.h"
#include "core/Progress.h"
#include "odds/PrizeChances.h"
#include "odds/RaceChances.h"
#include "pipeline/Calculation.h"

namespace galopex {
namespace {

using Bet = std::array<uint8_t, 6>;

// BetList rows are numbered from 1, so bet k goes to row k+1.
BetList listOf(const std::vector<Bet>& bets) {
    BetList list;
    list.allocate(static_cast<int64_t>(bets.size()));
    for (size_t k = 0; k < bets.size(); ++k)
        list.setRow(static_cast<int64_t>(k) + 1, bets[k].data());
    return list;
}

// Every one of the 20^4 × 380 results, weighted by its chance; index 0..3 gathers the results
// whose best bet is "5+C", "5", "4+C", "4", index 4 those without a prize. Judged bet by bet:
// hits among the five winners, then the colocado.
std::array<double, 5> bruteForce(const RaceChances& chances, const std::vector<Bet>& bets) {
    std::array<double, 5> sums{};
    // Caches each bet's hits over races 1 to 4, so the race-5 loops only add the first and second
    // slots.
    std::vector<int> hits4(bets.size());
    for (int a = 1; a <= 20; ++a)
        for (int b = 1; b <= 20; ++b)
            for (int c = 1; c <= 20; ++c)
                for (int d = 1; d <= 20; ++d) {
                    // The chance of this races 1-4 result; race 5 is weighted separately by its
                    // ordered pair.
                    const double four = chances.win(1, a) * chances.win(2, b) * chances.win(3, c) *
                                        chances.win(4, d);
                    for (size_t k = 0; k < bets.size(); ++k)
                        hits4[k] = (bets[k][0] == a) + (bets[k][1] == b) + (bets[k][2] == c) +
                                   (bets[k][3] == d);
                    for (int first = 1; first <= 20; ++first)
                        for (int second = 1; second <= 20; ++second) {
                            // One horse cannot be both first and second in race 5; pair(a, a) is 0
                            // anyway.
                            if (first == second) continue;
                            // Rank 4 means no prize; the smallest rank over all bets is the best
                            // prize the list wins for this result.
                            int best = 4;
                            for (size_t k = 0; k < bets.size(); ++k) {
                                const int hits = hits4[k] + (bets[k][4] == first);
                                const bool colocado = bets[k][5] == second;
                                // Five hits give 0 or 1 by the colocado, four give 2 or 3, fewer
                                // give 4; four hits with the colocado give 2, that is 4+C.
                                const int rank = hits == 5   ? (colocado ? 0 : 1)
                                                 : hits == 4 ? (colocado ? 2 : 3)
                                                             : 4;
                                best = std::min(best, rank);
                            }
                            sums[size_t(best)] += four * chances.pair(first, second);
                        }
                }
    return sums;
}

RaceChances chancesOf(const WinEstimates& estimates) {
    // A refusal fails the test and prints the message RaceChances::from put into error.
    std::string error;
    std::optional<RaceChances> chances = RaceChances::from(estimates, error);
    EXPECT_TRUE(chances) << error;
    return *chances;
}

struct ChanceCase {
    const char* name;
    // Horses left out of values share what their race has left over.
    std::vector<std::array<double, 3>> values;  // race, horse, percent
    std::vector<Bet> bets;
};

// Lists with shared and unnamed horses, a bet with the same horse first and second, values
// that leave some share to the horses without one, a favourite in race 5, and no values at all.
const ChanceCase kCases[] = {
    {"some values",
     {{1, 1, 40}, {1, 2, 30}, {2, 3, 50}, {3, 4, 10}, {4, 5, 60}, {5, 6, 35}, {5, 7, 25}},
     {{1, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 7, 6}, {1, 3, 9, 5, 6, 8}, {1, 2, 4, 5, 6, 6}}},
    {"race 5 favourite",
     {{5, 1, 90}, {5, 2, 5}, {1, 1, 99}, {2, 1, 99}, {3, 1, 99}, {4, 1, 99}},
     {{1, 1, 1, 1, 1, 2}, {1, 1, 1, 2, 2, 1}, {1, 1, 1, 1, 3, 4}}},
    {"no values", {}, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 6, 5}, {20, 19, 18, 17, 16, 15}}},
};

class PrizeChancesAgainstEveryResult : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(PrizeChancesAgainstEveryResult, MatchesTheSumOverEveryResultAndAddsUp) {
    WinEstimates estimates;
    for (const auto& v : GetParam().values) estimates.percent[int(v[0])][int(v[1])] = v[2];
    const RaceChances chances = chancesOf(estimates);
    const BetList list = listOf(GetParam().bets);
    Progress progress;
    std::optional<PrizeChances> computed =
        PrizeChanceCalculation(chances).run(list, int32_t(GetParam().bets.size()), progress);
    ASSERT_TRUE(computed);
    const std::array<double, 5> expected = bruteForce(chances, GetParam().bets);
    for (int level = 0; level < kPrizeLevels; ++level)
        EXPECT_NEAR(computed->category[size_t(level)], expected[size_t(level)], 1e-9) << level;
    EXPECT_NEAR(computed->anyPrize(), expected[0] + expected[1] + expected[2] + expected[3], 1e-9);
    // Every result once: the buckets make up the whole (the sum of 60 million terms only
    // to within its rounding).
    EXPECT_NEAR(expected[0] + expected[1] + expected[2] + expected[3] + expected[4], 1, 1e-6);
    // anyPrize must equal the four prize levels summed, to within double rounding.
    EXPECT_NEAR(computed->anyPrize(),
                computed->category[0] + computed->category[1] + computed->category[2] +
                    computed->category[3],
                1e-15);
}

INSTANTIATE_TEST_SUITE_P(SmallLists, PrizeChancesAgainstEveryResult, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// Race 1 has no values, so each horse gets 5 %; in race 2, horse 7 takes 43 % and the other 19
// share 57 %, 3 % each. In race 5, 38 % is left for 18 horses, and a pair is first's chance times
// second's share of what first leaves: pair(1,2) = 0.5 × 0.12 / 0.5 and pair(2,1) = 0.12 × 0.5 /
// 0.88. All 380 ordered pairs sum to 1.
TEST(RaceChances, HorsesWithoutValueShareWhatIsLeftAndRace5FollowsTheOrderModel) {
    WinEstimates estimates;
    estimates.percent[2][7] = 43;
    estimates.percent[5][1] = 50;
    estimates.percent[5][2] = 12;
    const RaceChances chances = chancesOf(estimates);
    EXPECT_DOUBLE_EQ(chances.win(1, 13), 0.05);
    EXPECT_DOUBLE_EQ(chances.win(2, 7), 0.43);
    EXPECT_DOUBLE_EQ(chances.win(2, 8), 0.03);
    EXPECT_NEAR(chances.win(5, 3), 0.38 / 18, 1e-15);
    EXPECT_NEAR(chances.pair(1, 2), 0.5 * 0.12 / 0.5, 1e-15);
    EXPECT_NEAR(chances.pair(2, 1), 0.12 * 0.5 / 0.88, 1e-15);
    EXPECT_EQ(chances.pair(4, 4), 0);
    double pairs = 0;
    for (int a = 1; a <= 20; ++a)
        for (int b = 1; b <= 20; ++b) pairs += chances.pair(a, b);
    EXPECT_NEAR(pairs, 1, 1e-12);
}

TEST(RaceChances, RefusesValuesThatCannotBeChances) {
    struct Refused {
        std::vector<std::pair<int, double>> values;  // horse, percent, in race 3
        const char* message;
    };
    std::vector<double> all20(20, 4.0);
    // A total over 100 and a negative value are refused with their own messages. Valuing all
    // twenty horses below 100 is refused too, since no horse is left to take the rest; raising
    // horse 20 to 24 makes 19 × 4 + 24 = 100, which is accepted.
    const Refused cases[] = {
        {{{1, 60}, {2, 40.5}}, "ERROR: Las probabilidades de la carrera 3 suman más del 100 %."},
        {{{1, -1}}, "ERROR: Las probabilidades de la carrera 3 deben ser números entre 0 y 100."},
    };
    for (const Refused& refused : cases) {
        WinEstimates estimates;
        for (const auto& [horse, percent] : refused.values) estimates.percent[3][horse] = percent;
        std::string error;
        EXPECT_FALSE(RaceChances::from(estimates, error));
        EXPECT_EQ(error, refused.message);
    }
    WinEstimates every;
    for (int h = 1; h <= 20; ++h) every.percent[3][h] = 4.0;
    std::string error;
    EXPECT_FALSE(RaceChances::from(every, error));
    EXPECT_EQ(error,
              "ERROR: Las probabilidades de la carrera 3 suman menos del 100 % y no queda ningún "
              "caballo sin valor.");
    every.percent[3][20] = 24.0;
    EXPECT_TRUE(RaceChances::from(every, error));
}

// With every chance on the marked horses, a list reduced "Al 4 (n-1)" always wins a prize of
// "4+C" or better (every result lies one change away from a bet), and "Al directo" always wins
// "5+C"; a list missing a result of the forecast loses its chance.
TEST(PrizeChances, AllChanceOnTheMarkedHorsesReproducesTheGuarantee) {
    // typeIndex 0 is expected to guarantee 5+C and 1 to guarantee 4+C, as the level chosen below
    // shows.
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        AppState state;
        Session session{state};
        WinEstimates estimates;
        const std::array<std::vector<int>, 7> marked{
            {{}, {2, 5, 9}, {1, 3}, {4, 7, 8}, {6, 11}, {1, 2, 3}, {1, 2, 3}}};
        for (int p = 1; p <= 6; ++p)
            for (int h : marked[p]) session.clickCell(p, h);
        // Every horse of the five races starts at 0 %, so no chance is left over for unmarked
        // horses.
        for (int race = 1; race <= 5; ++race)
            for (int h = 1; h <= 20; ++h) estimates.percent[race][h] = 0.0;
        // Each row sums to 100 over its race's marked horses, zeros allowed.
        const double shares[][3] = {
            {50, 30, 20}, {70, 30, 0}, {10, 10, 80}, {45, 55, 0}, {60, 25, 15}};
        for (int race = 1; race <= 5; ++race)
            for (size_t i = 0; i < marked[race].size(); ++i)
                estimates.percent[race][marked[race][i]] = shares[race - 1][i];
        session.options.typeIndex = type;
        session.options.cyclesOn = false;  // one run of the reductor is a list
        Progress progress;
        test::RecordingNotifier notifier;
        ASSERT_TRUE(Calculation(session, progress, notifier).run());
        const RaceChances chances = chancesOf(estimates);
        BetList list = state.finalBets;
        std::optional<PrizeChances> computed =
            PrizeChanceCalculation(chances).run(list, session.reductionShown, progress);
        ASSERT_TRUE(computed);
        const PrizeLevel guaranteed =
            type == 0 ? PrizeLevel::FivePlusColocado : PrizeLevel::FourPlusColocado;
        auto reached = [&](int32_t count) {
            std::optional<PrizeChances> computed =
                PrizeChanceCalculation(chances).run(list, count, progress);
            EXPECT_TRUE(computed);
            double sum = 0;
            // Levels run from the best prize down, so summing from 0 up to the guaranteed level
            // gives the chance of that prize or better.
            for (int level = 0; level <= static_cast<int>(guaranteed); ++level)
                sum += computed->category[size_t(level)];
            return sum;
        };
        // The whole shown list must reach its guaranteed level with chance 1.
        EXPECT_NEAR(reached(session.reductionShown), 1, 1e-9);
        // Dropping bets of the list leaves results without their bet.
        EXPECT_LT(reached(session.reductionShown / 2), 1 - 1e-6);
    }
}

}  // namespace
}  // namespace galopex

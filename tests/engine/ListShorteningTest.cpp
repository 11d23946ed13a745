/*
 * Tests ListShortening, which takes a list produced by the literal cycle reduction and tries to
 * shorten it. It is tried over random small developments, and every result is judged by the
 * brute-force LiteralSpace. Further cases check that a run stopped through Progress equals a run
 * bounded by the same step count, that multithreaded runs repeat, that the known minimum of 12 is
 * reached on the binary length-6 space, and that radius 0 and empty lists are left alone. The same
 * file checks SymbolRing's field laws and that SyndromeCode and CodeConstruction cover the whole
 * development within their radius.
 */
#include <gtest/gtest.h>

#include <random>

#include "BetListRows.h"
#include "LiteralCoverage.h"
#include "LiteralReduction.h"
#include "core/BetList.h"
#include "core/PassFlags.h"
#include "core/Progress.h"
#include "reduction/CodeConstruction.h"
#include "reduction/ListShortening.h"
#include "reduction/Neighbourhood.h"
#include "reduction/SymbolRing.h"
#include "reduction/SyndromeCode.h"

namespace galopex {
namespace {

using test::fromBetList;
using test::IndexBet;
using test::LiteralSpace;
using test::toBetList;

// The tables a calculation would hand over, made from a literal space.
struct Tables {
    // Conditioned bets become rows 1..count in ordinal order, the same order LiteralReduction
    // uses. Each one is also marked in passFlags, which is sized total+1 so that ordinals can
    // index it directly.
    explicit Tables(const LiteralSpace& space) {
        std::array<uint8_t, 7> n{};
        for (int p = 1; p <= 6; ++p) n[p] = static_cast<uint8_t>(space.n[p]);
        shape = DevelopmentShape(n);
        passFlags.assign(static_cast<size_t>(space.total()) + 1, 1);
        count = static_cast<int32_t>(space.conditioned());
        conditioned.allocate(count);
        int32_t row = 0;
        for (int64_t k = 1; k <= space.total(); ++k) {
            if (!space.pass[k]) continue;
            passFlags.pass(k);
            conditioned.setRow(++row, space.decode(k).data());
        }
    }
    // The tests keep the Tables object alive for as long as they use the view taken from it.
    ShorteningTables view() const { return {shape, passFlags, conditioned, count}; }

    DevelopmentShape shape;
    PassFlags passFlags;
    BetList conditioned;
    int32_t count = 0;
};

// Stops after a number of looks at the stop request, as a clock would at some moment.
class StopAfterChecks : public Progress {
  public:
    explicit StopAfterChecks(int64_t checks) : left_(checks) {}
    // The counter is checked before it is decremented. With checks = 3, the first three looks see
    // 3, 2 and 1, and the fourth requests the stop.
    bool stopRequested() override {
        if (left_-- <= 0) requestStop();
        return Progress::stopRequested();
    }

  private:
    int64_t left_;
};

// Draws again until it gets between 4 and 700 bets with at least one conditioned. Each position
// has 1 to 4 horses, and each bet is kept at a rate drawn once for the whole space.
LiteralSpace randomSpace(std::mt19937& rng, int radius) {
    std::uniform_int_distribution<int> horses(1, 4);
    std::uniform_real_distribution<double> rate(0.25, 1.0);
    for (;;) {
        LiteralSpace s;
        s.radius = radius;
        for (int p = 1; p <= 6; ++p) s.n[p] = horses(rng);
        if (rng() % 2) s.n[6] = 1;  // the colocado not reduced: five positions
        // Both literal judges walk the whole development for each bet, so the space is kept small.
        if (s.total() > 700 || s.total() < 4) continue;
        std::bernoulli_distribution keep(rate(rng));
        s.pass.assign(static_cast<size_t>(s.total()) + 1, 0);
        for (int64_t k = 1; k <= s.total(); ++k) s.pass[k] = keep(rng);
        if (s.conditioned() > 0) return s;
    }
}

// 100 appears twice among the percentages, so it is drawn 2 times in 6. Cycles are on 3 times in
// 4, and columns range from 1 to 8.
ReductionSettings randomSettings(std::mt19937& rng, int radius) {
    ReductionSettings s;
    s.radius = radius;
    s.reductor = rng() % 2 ? Reductor::Corvix : Reductor::Vesta;
    s.mode = rng() % 2 ? ScanMode::Low : ScanMode::High;
    s.byColumns = rng() % 2;
    const int32_t percentages[] = {0, 40, 85, 99, 100, 100};
    s.percentage = percentages[rng() % 6];
    s.columns = 1 + static_cast<int32_t>(rng() % 8);
    s.cycles = rng() % 4 != 0;
    return s;
}

// What the cycles give on a space, as the pipeline would pass it on.
std::vector<IndexBet> cyclesList(const LiteralSpace& space, const ReductionSettings& settings) {
    test::LiteralInput in;
    in.n = space.n;
    in.pass = space.pass;
    in.settings = settings;
    // Three cycles are enough to hand the shortening a realistic but unpolished list.
    in.stopAfterCycles = 3;
    test::LiteralReduction reduction(in);
    test::LiteralResult r = reduction.run();
    // Gives an empty list when no cycle finished, and the caller then skips the trial.
    if (r.cycles == 0) return {};
    return {r.best.begin(), r.best.end()};
}

TEST(ListShortening, KeepsTheGuaranteeListsConditionedBetsAndIsNeverWorse) {
    std::mt19937 rng(2024);
    int shortened = 0;
    // The radius cycles through 1, 2 and 3 across the 72 trials.
    for (int trial = 0; trial < 72; ++trial) {
        const int radius = 1 + trial % 3;
        const LiteralSpace space = randomSpace(rng, radius);
        const ReductionSettings settings = randomSettings(rng, radius);
        const std::vector<IndexBet> start = cyclesList(space, settings);
        if (start.empty()) continue;
        // Coverage of the start list, used as the baseline for the column-mode checks.
        const int64_t startCovered = space.covered(start);
        const int32_t startSize = static_cast<int32_t>(start.size());

        Tables tables(space);
        const ShorteningTables view = tables.view();
        ListShortening shortening(view, settings);
        BetList list = toBetList(start);
        Progress progress;
        // Codes are built on every fourth trial only, and one or two threads are used in turn.
        ShorteningOutcome out = shortening.run(
            list, startSize, progress,
            {.maxSteps = 400, .constructions = trial % 4 == 0, .threads = 1 + trial % 2});
        const std::vector<IndexBet> result = fromBetList(list, out.count);
        const int64_t covered = space.covered(result);
        SCOPED_TRACE(::testing::Message()
                     << "trial " << trial << " radius " << radius << " columns "
                     << settings.byColumns << " C " << settings.columns << " Q "
                     << settings.percentage << " start " << startSize << "/" << startCovered
                     << " result " << out.count << "/" << covered);

        // Shortening may only keep conditioned bets, never put in an unconditioned one.
        EXPECT_TRUE(space.allConditioned(result));
        EXPECT_EQ(out.covered, covered);
        EXPECT_GE(out.count, 1);
        // Never shorter than the bound it shows, and the bound is one.
        EXPECT_GE(out.count, out.lowerBound);
        EXPECT_GE(out.lowerBound, 1);
        // In percentage mode the result must still reach the percentage and be no longer than the
        // start.
        if (!settings.byColumns) {
            EXPECT_TRUE(space.reaches(covered, settings.percentage));
            EXPECT_LE(out.count, startSize);
        } else if (startSize <= settings.columns) {
            EXPECT_LE(out.count, settings.columns);
            EXPECT_GE(covered, startCovered);
            if (covered == startCovered) {
                EXPECT_LE(out.count, startSize);
            }
        } else {
            // The cycles stopped on a longer list: the columns still bound the result.
            EXPECT_LE(out.count, settings.columns);
        }
        // An outcome that reports no improvement must hand back the start list unchanged.
        if (!out.improved) {
            EXPECT_EQ(result, start);
        }
        shortened += out.count < startSize ? 1 : 0;
    }
    // The search must actually do something on these bases, not only leave them alone.
    EXPECT_GT(shortened, 5);
}

TEST(ListShortening, StoppingCutsTheSameSequenceShort) {
    std::mt19937 rng(99);
    LiteralSpace space = randomSpace(rng, 1);
    // 3·3·3·3·2·1 = 162 bets. The loop below leaves ordinals 1, 8, 15, … unconditioned.
    space.n = {0, 3, 3, 3, 3, 2, 1};
    space.pass.assign(static_cast<size_t>(space.total()) + 1, 1);
    for (int64_t k = 1; k <= space.total(); k += 7) space.pass[k] = 0;
    ReductionSettings settings;
    settings.radius = 1;
    const std::vector<IndexBet> start = cyclesList(space, settings);
    ASSERT_FALSE(start.empty());
    Tables tables(space);
    const ShorteningTables view = tables.view();

    int compared = 0;
    // Each stop point is replayed as a step budget. A run that a stop request ends after s steps
    // must equal a run allowed exactly s steps with no stop.
    for (int64_t checks : {3, 40, 700, 5000}) {
        BetList stopped = toBetList(start);
        StopAfterChecks clock(checks);
        ShorteningOutcome a =
            ListShortening(view, settings).run(stopped, static_cast<int32_t>(start.size()), clock);
        if (a.steps == 0) continue;  // stopped while the codes were built
        BetList counted = toBetList(start);
        Progress never;
        ShorteningOutcome b =
            ListShortening(view, settings)
                .run(counted, static_cast<int32_t>(start.size()), never, {.maxSteps = a.steps});
        EXPECT_EQ(a.count, b.count) << checks;
        EXPECT_EQ(fromBetList(stopped, a.count), fromBetList(counted, b.count)) << checks;
        ++compared;
    }
    // At least two stop points must have got past the code building, or the test proves little.
    EXPECT_GE(compared, 2);
}

// Several searches at once give the same list for the same steps, whichever ends first, and
// a budget of processor time ends them.
TEST(ListShortening, ATeamOfSearchesIsRepeatableAndStopsOnItsTime) {
    LiteralSpace space;
    space.radius = 1;
    // 4·3·5·2·3·1 = 360 bets, of which roughly two in three are conditioned.
    space.n = {0, 4, 3, 5, 2, 3, 1};
    space.pass.assign(static_cast<size_t>(space.total()) + 1, 0);
    std::mt19937 rng(5);
    for (int64_t k = 1; k <= space.total(); ++k) space.pass[k] = rng() % 3 != 0;
    ReductionSettings settings;
    settings.radius = 1;
    const std::vector<IndexBet> start = cyclesList(space, settings);
    ASSERT_FALSE(start.empty());
    Tables tables(space);
    const ShorteningTables view = tables.view();
    const int32_t size = static_cast<int32_t>(start.size());
    std::vector<std::vector<IndexBet>> lists;
    for (int run = 0; run < 2; ++run) {
        BetList list = toBetList(start);
        Progress never;
        ShorteningOutcome out =
            ListShortening(view, settings).run(list, size, never, {.maxSteps = 3000, .threads = 3});
        lists.push_back(fromBetList(list, out.count));
        // With these settings the shortened list must still cover every conditioned bet.
        EXPECT_EQ(space.covered(lists.back()), space.conditioned());
        EXPECT_GE(out.count, out.lowerBound);
    }
    EXPECT_EQ(lists[0], lists[1]);

    BetList list = toBetList(start);
    Progress never;
    // Limited by 0.2 seconds of processor time instead of steps. It must either run some steps or
    // report the list as shortest.
    ShorteningOutcome timed =
        ListShortening(view, settings)
            .run(list, size, never, {.seed = 1, .cpuSeconds = 0.2, .threads = 2});
    EXPECT_TRUE(timed.steps > 0 || timed.shortest());
    EXPECT_EQ(space.covered(fromBetList(list, timed.count)), space.conditioned());
}

TEST(ListShortening, FindsTheShortestBinaryCodeOfLengthSix) {
    LiteralSpace space;
    space.radius = 1;
    space.n = {0, 2, 2, 2, 2, 2, 2};
    // 65 entries because ordinals start at 1, and all 2^6 = 64 bets are conditioned.
    space.pass.assign(65, 1);
    ReductionSettings settings;
    settings.radius = 1;
    const std::vector<IndexBet> start = cyclesList(space, settings);
    // The start must be longer than 12 so that reaching 12 shows real shortening.
    ASSERT_GT(start.size(), 12u);
    Tables tables(space);
    const ShorteningTables view = tables.view();
    BetList list = toBetList(start);
    Progress never;
    ShorteningOutcome out =
        ListShortening(view, settings)
            .run(list, static_cast<int32_t>(start.size()), never, {.maxSteps = 200000});
    EXPECT_EQ(out.count, 12);  // K(2^6, 1) = 12
    EXPECT_EQ(space.covered(fromBetList(list, out.count)), 64);
}

TEST(ListShortening, LeavesRadiusZeroAndEmptyListsAlone) {
    LiteralSpace space;
    space.n = {0, 2, 2, 1, 1, 1, 1};
    // A 2·2 development where ordinals 1, 2 and 4 are conditioned and ordinal 3 is not.
    space.pass = {0, 1, 1, 0, 1};
    Tables tables(space);
    const ShorteningTables view = tables.view();
    ReductionSettings settings;  // radius 0
    const std::vector<IndexBet> start = {space.decode(1), space.decode(2), space.decode(4)};
    BetList list = toBetList(start);
    Progress never;
    ShorteningOutcome out = ListShortening(view, settings).run(list, 3, never, {.maxSteps = 50});
    EXPECT_FALSE(out.improved);
    EXPECT_EQ(fromBetList(list, 3), start);
    // An empty list with a count of 0 must come back with a count of 0, even at radius 1.
    BetList none;
    settings.radius = 1;
    EXPECT_EQ(ListShortening(view, settings).run(none, 0, never, {.maxSteps = 50}).count, 0);
}

TEST(SymbolRing, FieldsObeyTheFieldLaws) {
    // All prime powers, so a field must exist for each one.
    for (int q : {2, 3, 4, 5, 7, 8, 9, 16, 25}) {
        std::optional<SymbolRing> f = SymbolRing::field(q);
        ASSERT_TRUE(f.has_value()) << q;
        EXPECT_TRUE(f->isField()) << q;
        for (int a = 0; a < q; ++a)
            for (int b = 0; b < q; ++b) {
                EXPECT_EQ(f->add(a, b), f->add(b, a));
                EXPECT_EQ(f->mul(a, b), f->mul(b, a));
                EXPECT_EQ(f->add(f->sub(a, b), b), a);
                // Distributivity is checked on every third c only, to keep the triple loop short
                // for q = 25.
                for (int c = 0; c < q; c += 3)
                    ASSERT_EQ(f->mul(a, f->add(b, c)), f->add(f->mul(a, b), f->mul(a, c)))
                        << q << ": " << a << " " << b << " " << c;
            }
    }
    // 6 and 12 are not prime powers, so no field of that size exists, and Z_6 is not a field.
    EXPECT_FALSE(SymbolRing::field(6).has_value());
    EXPECT_FALSE(SymbolRing::field(12).has_value());
    EXPECT_FALSE(SymbolRing::integersModulo(6).isField());
    EXPECT_TRUE(SymbolRing::integersModulo(7).isField());
}

// Every word of q^length lies within the radius of a code word (checked by ball walks over
// the block as a development).
void expectCovers(const SyndromeCode& code, int q, int length, int radius) {
    // Positions past the length keep one horse, so they add nothing to the shape or the distance.
    std::array<uint8_t, 7> n{0, 1, 1, 1, 1, 1, 1};
    for (int p = 1; p <= length; ++p) n[p] = static_cast<uint8_t>(q);
    DevelopmentShape shape(n);
    Neighbourhood near(shape, radius);
    std::vector<uint8_t> covered(static_cast<size_t>(shape.total()), 0);
    code.forEachWord([&](const uint8_t* symbols) {
        int64_t a = 0;
        // Code symbols are 0-based, so the strides map a word straight to its 0-based index in the
        // block.
        for (int j = 0; j < length; ++j) a += symbols[j] * shape.stride(j + 1);
        near.walk(static_cast<uint32_t>(a), [&](uint32_t x) { covered[x] = 1; });
    });
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), shape.total());
}

TEST(SyndromeCode, CoversEveryWordWithinItsRadius) {
    struct Case {
        const char* name;
        int q;
        bool field;
        int length, radius, redundancy;
        int64_t size;  // 0: any
    };
    // Where sizes are given they equal q^(length − redundancy), for example 5^(6−2) = 625 and
    // 3^(4−2) = 9.
    const Case cases[] = {
        {"perfect Hamming code over GF(5)", 5, true, 6, 1, 2, 625},
        {"Hamming code over GF(4)", 4, true, 5, 1, 2, 64},
        {"ternary Hamming code", 3, true, 4, 1, 2, 9},
        {"binary Hamming code", 2, true, 7 - 1, 1, 3, 0},
        {"two cosets over Z_6", 6, false, 6, 1, 2, 0},
        {"radius 2 over GF(4)", 4, true, 6, 2, 3, 64},
        {"radius 2 over GF(3)", 3, true, 6, 2, 4, 0},
        {"radius 3 over Z_6", 6, false, 5, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SymbolRing ring = c.field ? *SymbolRing::field(c.q) : SymbolRing::integersModulo(c.q);
        std::optional<SyndromeCode> code =
            SyndromeCode::find(ring, c.length, c.radius, c.redundancy, 1);
        ASSERT_TRUE(code.has_value());
        if (c.size > 0) {
            EXPECT_EQ(code->size(), c.size);
        }
        expectCovers(*code, c.q, c.length, c.radius);
        const int64_t before = code->size();
        // Improving must never enlarge the code, and it must keep the full coverage.
        code->improve(5);
        EXPECT_LE(code->size(), before);
        expectCovers(*code, c.q, c.length, c.radius);
    }
}

TEST(CodeConstruction, CoversTheWholeDevelopmentWithinTheRadius) {
    struct Case {
        std::array<uint8_t, 7> n;
        int radius;
        size_t atMost = 0;  // 0: any
    };
    const Case cases[] = {
        {{0, 5, 5, 5, 5, 5, 5}, 1, 625},   // the perfect code
        {{0, 6, 6, 6, 6, 6, 6}, 1, 1890},  // the extra-symbol code; syndrome codes give 2,376
        {{0, 7, 7, 6, 6, 6, 1}, 1},       {{0, 3, 3, 2, 3, 3, 4}, 1}, {{0, 3, 3, 2, 3, 3, 4}, 2},
        {{0, 4, 4, 4, 4, 4, 4}, 2},       {{0, 6, 1, 5, 4, 6, 3}, 3}, {{0, 9, 2, 1, 7, 3, 1}, 2},
        {{0, 2, 2, 2, 1, 1, 1}, 1},       {{0, 4, 4, 4, 4, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        DevelopmentShape shape(c.n);
        Progress never;
        // The build returns 0-based indices into the development, which the assertion below bounds
        // by total.
        const std::vector<uint32_t> list = CodeConstruction(shape, c.radius).build(never);
        SCOPED_TRACE(::testing::Message() << "radius " << c.radius << " total " << shape.total()
                                          << " list " << list.size());
        ASSERT_FALSE(list.empty());
        Neighbourhood near(shape, c.radius);
        std::vector<uint8_t> covered(static_cast<size_t>(shape.total()), 0);
        for (uint32_t a : list) {
            ASSERT_LT(a, shape.total());
            near.walk(a, [&](uint32_t x) { covered[x] = 1; });
        }
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), shape.total());
        if (c.atMost > 0) {
            EXPECT_LE(list.size(), c.atMost);
        }
    }
    // One bet already covers everything: nothing to build.
    Progress never;
    // Only two positions have more than one horse, so no two bets are more than 2 apart.
    DevelopmentShape small(std::array<uint8_t, 7>{0, 3, 3, 1, 1, 1, 1});
    EXPECT_TRUE(CodeConstruction(small, 2).build(never).empty());
}

}  // namespace
}  // namespace galopex

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <set>

#include "BetListRows.h"
#include "LiteralCoverage.h"
#include "RationedThreads.h"
#include "core/BetList.h"
#include "core/PassFlags.h"
#include "core/Progress.h"
#include "reduction/HorseSymmetry.h"
#include "reduction/ListShortening.h"
#include "reduction/Neighbourhood.h"
#include "reduction/OrbitCover.h"
#include "reduction/OrbitTeam.h"
#include "reduction/SearchClock.h"

namespace galopex {
namespace {

using test::fromBetList;
using test::IndexBet;
using test::LiteralSpace;
using test::toBetList;

// How many positions hold one of their first `first` horses.
int favourites(const IndexBet& b, int first) {
    return static_cast<int>(
        std::count_if(b.begin(), b.end(), [&](uint8_t h) { return h <= first; }));
}

struct Case {
    const char* name;
    std::array<int, 7> n;
    std::function<bool(const IndexBet&)> passes;
    bool symmetric;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"full, mixed widths", {0, 4, 4, 3, 3, 3, 1}, [](const IndexBet&) { return true; }, true},
        {"one group",
         {0, 4, 5, 3, 3, 5, 2},
         [](const IndexBet& b) {
             const int f = favourites(b, 2);
             return f >= 2 && f <= 4;
         },
         true},
        {"first and second differ",
         {0, 3, 3, 3, 2, 4, 4},
         [](const IndexBet& b) { return b[4] != b[5]; },
         true},
        // Every horse weighs differently at every position: no renaming keeps the sums.
        {"ratings",
         {0, 3, 3, 3, 3, 3, 1},
         [](const IndexBet& b) {
             int sum = 0;
             for (int p = 0; p < 5; ++p) sum += b[static_cast<size_t>(p)] * (p + 2);
             return sum >= 22 && sum <= 38;
         },
         false},
    };
    return all;
}

std::array<uint8_t, 7> widths(const std::array<int, 7>& n) {
    std::array<uint8_t, 7> out{};
    for (size_t p = 1; p <= 6; ++p) out[p] = static_cast<uint8_t>(n[p]);
    return out;
}

// A case's bets and the tables a calculation would hold for them. Built in place: the
// neighbourhood keeps the shape by reference.
struct Conditioned {
    Conditioned(const Case& c, int radius) : shape(widths(c.n)), near(shape, radius) {
        space.n = c.n;
        space.radius = radius;
        space.pass.assign(static_cast<size_t>(space.total()) + 1, 0);
        passFlags.assign(static_cast<size_t>(space.total()) + 1, 1);
        for (int64_t k = 1; k <= space.total(); ++k) {
            if (!c.passes(space.decode(k))) continue;
            space.pass[static_cast<size_t>(k)] = 1;
            passFlags.pass(k);
            elements.push_back(static_cast<uint32_t>(k - 1));
        }
    }
    IndexBet renamed(const IndexBet& b, const HorseSymmetry& s) const {
        IndexBet out{};
        for (size_t p = 1; p <= 6; ++p) out[p - 1] = s.map[p][b[p - 1]];
        return out;
    }
    std::vector<IndexBet> bets(const std::vector<uint32_t>& addresses) const {
        std::vector<IndexBet> out;
        for (uint32_t a : addresses) out.push_back(space.decode(static_cast<int64_t>(a) + 1));
        return out;
    }

    DevelopmentShape shape;
    Neighbourhood near;
    LiteralSpace space;
    PassFlags passFlags;
    std::vector<uint32_t> elements;
};

// A case's conditioned bets as a calculation hands them to the shortening, at radius 1.
struct Shortening {
    explicit Shortening(const Case& c)
        : set(c, 1),
          conditioned(toBetList(set.bets(set.elements))),
          count(static_cast<int32_t>(set.elements.size())),
          tables{set.shape, set.passFlags, conditioned, count} {
        settings.radius = 1;
    }
    // Shortens the conditioned bets themselves, the list left in `list`.
    ShorteningOutcome shorten(BetList& list, Progress& progress,
                              const ShorteningLimits& limits) const {
        list = conditioned;
        return ListShortening(tables, settings).run(list, count, progress, limits);
    }

    Conditioned set;
    BetList conditioned;
    int32_t count;
    ShorteningTables tables;
    ReductionSettings settings;
};

TEST(SymmetryFinder, EveryRenamingIsOneAndKeepsTheConditionedBets) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Conditioned set(c, 1);
        const std::vector<HorseSymmetry> found =
            SymmetryFinder(set.shape, set.passFlags, set.elements).candidates(12);
        EXPECT_EQ(!found.empty(), c.symmetric);
        for (const HorseSymmetry& s : found) {
            int moved = 0;
            for (size_t p = 1; p <= 6; ++p) {
                // A renaming of the position's horses, of the order given.
                std::set<int> images;
                for (int h = 1; h <= c.n[p]; ++h) {
                    images.insert(s.map[p][static_cast<size_t>(h)]);
                    int x = h;
                    for (int k = 0; k < s.order; ++k) x = s.map[p][static_cast<size_t>(x)];
                    EXPECT_EQ(x, h);
                }
                EXPECT_EQ(images.size(), static_cast<size_t>(c.n[p]));
                EXPECT_EQ(*images.begin(), 1);
                moved += std::any_of(images.begin(), images.end(),
                                     [&](int h) { return s.map[p][static_cast<size_t>(h)] != h; });
            }
            EXPECT_GE(moved, 2);
            for (int64_t k = 1; k <= set.space.total(); ++k) {
                if (!set.space.pass[static_cast<size_t>(k)]) continue;
                const IndexBet image = set.renamed(set.space.decode(k), s);
                ASSERT_TRUE(set.space.pass[static_cast<size_t>(set.space.ordinal(image))]);
            }
        }
    }
}

TEST(OrbitCover, ItsListIsMadeOfWholeOrbitsListsConditionedBetsAndCoversThemAll) {
    Progress never;
    for (int radius : {1, 2})
        for (const Case& c : cases()) {
            if (!c.symmetric) continue;
            SCOPED_TRACE(::testing::Message() << c.name << " radius " << radius);
            const Conditioned set(c, radius);
            const std::vector<HorseSymmetry> found =
                SymmetryFinder(set.shape, set.passFlags, set.elements).candidates(3);
            for (const HorseSymmetry& s : found) {
                OrbitCover orbits(set.shape, set.near, set.elements, s);
                const std::vector<IndexBet> list = set.bets(orbits.search(7, 3000, never));
                ASSERT_FALSE(list.empty());
                EXPECT_TRUE(set.space.allConditioned(list));
                EXPECT_EQ(set.space.covered(list), set.space.conditioned());
                const std::set<IndexBet> listed(list.begin(), list.end());
                EXPECT_EQ(listed.size(), list.size());
                for (const IndexBet& b : list) EXPECT_TRUE(listed.count(set.renamed(b, s)));
                // A fresh start keeps the best list of the earlier ones, short of beating it.
                const int64_t before = orbits.bestTotal();
                orbits.restart(8);
                orbits.run(50, never);
                EXPECT_LE(orbits.bestTotal(), before);
                EXPECT_EQ(set.space.covered(set.bets(orbits.bestBets())), set.space.conditioned());
            }
        }
}

// The orbit step on the first case at radius 1, 3,000 steps for each symmetry.
OrbitJob shortOrbitJob(const Conditioned& set) {
    OrbitJob job{set.shape, set.near, set.elements,
                 SymmetryFinder(set.shape, set.passFlags, set.elements).candidates(3)};
    job.steps = 3000;
    job.mostEntries = SIZE_MAX;
    return job;
}

// The shortest list of the orbit step is shown as the run's best while it goes on, but never
// one longer than the list shown before it.
TEST(OrbitTeam, ShowsItsShortestListWhenShorterThanTheOneShown) {
    const Conditioned set(cases().front(), 1);
    const OrbitJob job = shortOrbitJob(set);
    for (int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        Progress longer;
        longer.setBestCount(static_cast<int32_t>(set.elements.size()));
        const OrbitTeam::Result found = OrbitTeam(job).run(threads, 0.25, longer);
        ASSERT_FALSE(found.bets.empty());
        EXPECT_EQ(longer.bestCount(), static_cast<int32_t>(found.bets.size()));
        Progress shorter;
        shorter.setBestCount(1);
        OrbitTeam(job).run(threads, 0.25, shorter);
        EXPECT_EQ(shorter.bestCount(), 1);
    }
}

// With no thread to be had, the orbit step runs on the calling thread and finds what one
// thread finds; with one of two, that one's symmetries are searched.
TEST(OrbitTeam, SearchesWithTheThreadsTheSystemGives) {
    const Conditioned set(cases().front(), 1);
    OrbitJob job = shortOrbitJob(set);
    Progress never;
    const OrbitTeam::Result alone = OrbitTeam(job).run(1, 0.25, never);
    job.startThread = &rationedThread;
    threadsLeft = 0;
    EXPECT_EQ(OrbitTeam(job).run(2, 0.25, never).bets, alone.bets);
    threadsLeft = 1;
    const OrbitTeam::Result half = OrbitTeam(job).run(2, 0.25, never);
    ASSERT_FALSE(half.bets.empty());
    EXPECT_EQ(set.space.covered(set.bets(half.bets)), set.space.conditioned());
}

// On a full forecast the orbit list starts the search, which keeps it or improves on it; with
// the symmetries dealt out to several threads the same steps give the same list again.
TEST(ListShortening, StartsFromAListOfOrbitsWhenTheBetsHaveASymmetry) {
    const Shortening run(cases().front());
    std::vector<std::vector<IndexBet>> byThreads;
    for (int threads : {1, 3, 3}) {
        SCOPED_TRACE(threads);
        BetList list;
        Progress never;
        const ShorteningOutcome out =
            run.shorten(list, never, {.maxSteps = 20000, .threads = threads});
        EXPECT_GT(out.orbitCount, 0);
        EXPECT_LE(out.count, out.orbitCount);
        const std::vector<IndexBet> result = fromBetList(list, out.count);
        EXPECT_EQ(run.set.space.covered(result), run.set.space.conditioned());
        byThreads.push_back(result);
    }
    EXPECT_EQ(byThreads[1], byThreads[2]);
}

// The bar moves on from where the orbit step leaves it: it never goes back, and on one thread
// it never leaps (the orbit step's time once counted twice there: the bar jumped from a quarter
// to a half, and the searches lost a quarter of their time). Bounded by steps, as the command
// line's repeatable runs are (with no time limit to speak of), it runs by the steps to the end
// instead of standing where the orbit step left it. On one thread, by time, it never shows more
// of the time asked for than has been spent. It moves while the lower bound is proved.
TEST(ListShortening, TheBarGoesOnFromTheOrbitStep) {
    class Bar : public Progress {
      public:
        void setPercent(int percent) override {
            const std::lock_guard<std::mutex> lock(mutex_);
            shown.push_back(percent);
            spent.push_back(threadCpuSeconds() - start);
        }
        void setLowerBound(int32_t count) override {
            Progress::setLowerBound(count);
            const std::lock_guard<std::mutex> lock(mutex_);
            if (shownAtBound < 0) shownAtBound = shown.empty() ? 0 : shown.back();
        }
        std::vector<int> shown;
        int shownAtBound = -1;  // where the bar stood when the lower bound was shown
        // Processor seconds of the reporting thread since the run began, at each report.
        std::vector<double> spent;
        double start = threadCpuSeconds();

      private:
        std::mutex mutex_;
    };
    const Shortening run(cases().front());
    const ShorteningLimits runs[] = {{.cpuSeconds = 0.4, .threads = 1},
                                     {.cpuSeconds = 0.4, .threads = 2},
                                     {.maxSteps = 50000, .cpuSeconds = 1e9, .threads = 1},
                                     {.maxSteps = 50000, .cpuSeconds = 1e9, .threads = 2}};
    for (const ShorteningLimits& limits : runs) {
        SCOPED_TRACE(::testing::Message()
                     << limits.threads << " threads, " << limits.maxSteps << " steps");
        BetList list;
        Bar bar;
        const ShorteningOutcome out = run.shorten(list, bar, limits);
        ASSERT_GT(out.orbitCount, 0);
        ASSERT_FALSE(bar.shown.empty());
        EXPECT_TRUE(std::is_sorted(bar.shown.begin(), bar.shown.end()));
        // On one thread the bar follows that thread's processor time or steps, which a busy
        // machine only slows; a team's watch may be kept waiting.
        for (size_t i = 1; limits.threads == 1 && i < bar.shown.size(); ++i)
            EXPECT_LE(bar.shown[i] - bar.shown[i - 1], 10) << "at report " << i;
        // Nor does it run ahead of the time spent, the work before the searches included (the
        // orbit step once read each symmetry's own share of time as the whole step's).
        for (size_t i = 0; limits.threads == 1 && limits.maxSteps == 0 && i < bar.shown.size(); ++i)
            EXPECT_LE(bar.shown[i], 100 * bar.spent[i] / limits.cpuSeconds + 5)
                << "at report " << i;
        // The bound is proved before the searches, outside their budget, and the bar moves
        // meanwhile, also when steps bound the searches (it once stood at 0 there).
        EXPECT_GT(bar.shownAtBound, 0);
        if (!out.shortest()) {
            EXPECT_GE(bar.shown.back(), limits.maxSteps > 0 ? 90 : 50);
        }
    }
}

}  // namespace
}  // namespace galopex

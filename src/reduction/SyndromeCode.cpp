#include "reduction/SyndromeCode.h"

#include <algorithm>

#include "core/PassFlags.h"
#include "core/Progress.h"
#include "reduction/ConditionedBalls.h"
#include "reduction/CoverLedger.h"
#include "reduction/CoverSearch.h"
#include "reduction/Neighbourhood.h"
#include "reduction/SplitMix64.h"

namespace galopex {

namespace {

constexpr int kMaxSyndromes = 1024;
constexpr int kTries = 4;
constexpr int kTriesSmall = 24;  // when the syndromes are few, tries are cheap
constexpr int kCandidatesPerColumn = 48;
constexpr int64_t kColumnWork = 3'000'000;   // vector sums spent choosing one column
constexpr int64_t kTargetWork = 4'000'000;   // candidate translates examined per target
constexpr int64_t kSearchWork = 16'000'000;  // neighbour visits spent improving the targets

int64_t power(int base, int exponent) {
    int64_t r = 1;
    for (int i = 0; i < exponent; ++i) r *= base;
    return r;
}

int64_t countSet(const std::vector<uint8_t>& bits) {
    return std::count(bits.begin(), bits.end(), uint8_t{1});
}

}  // namespace

SyndromeCode::SyndromeCode(const SymbolRing& ring, int length, int radius, int redundancy)
    : ring_(&ring),
      length_(length),
      radius_(radius),
      redundancy_(redundancy),
      syndromes_(static_cast<int>(power(ring.size(), redundancy))) {}

int64_t SyndromeCode::size() const {
    return targets_ * power(ring_->size(), length_ - redundancy_);
}

int64_t SyndromeCode::sizeBound() const {
    return (syndromes_ + reach_ - 1) / reach_ * power(ring_->size(), length_ - redundancy_);
}

int SyndromeCode::addVectors(int a, int b) const {
    if (!sums_.empty()) return sums_[static_cast<size_t>(a * syndromes_ + b)];
    const int q = ring_->size();
    int out = 0;
    for (int i = 0, unit = 1; i < redundancy_; ++i, a /= q, b /= q, unit *= q)
        out += ring_->add(a % q, b % q) * unit;
    return out;
}

int SyndromeCode::scaleVector(int s, int v) const {
    const int q = ring_->size();
    int out = 0;
    for (int i = 0, unit = 1; i < redundancy_; ++i, v /= q, unit *= q)
        out += ring_->mul(s, v % q) * unit;
    return out;
}

void SyndromeCode::fillSums() {
    std::vector<uint16_t> table(static_cast<size_t>(syndromes_) * static_cast<size_t>(syndromes_));
    for (int a = 0; a < syndromes_; ++a)
        for (int b = 0; b < syndromes_; ++b)
            table[static_cast<size_t>(a * syndromes_ + b)] =
                static_cast<uint16_t>(addVectors(a, b));
    sums_ = std::move(table);
}

void SyndromeCode::addColumnToLayers(std::vector<std::vector<uint8_t>>& layers, int column) const {
    const int q = ring_->size();
    std::vector<int> steps;
    for (int s = 1; s < q; ++s) steps.push_back(scaleVector(s, column));
    // Highest layer first, so each column is used at most once per sum.
    for (int k = radius_; k >= 1; --k) {
        const std::vector<uint8_t>& from = layers[static_cast<size_t>(k - 1)];
        std::vector<uint8_t>& to = layers[static_cast<size_t>(k)];
        for (int g = 0; g < syndromes_; ++g) {
            if (!from[static_cast<size_t>(g)]) continue;
            for (int step : steps) to[static_cast<size_t>(addVectors(g, step))] = 1;
        }
    }
}

std::vector<std::vector<uint8_t>> SyndromeCode::reachLayers(const std::vector<int>& columns) const {
    std::vector<std::vector<uint8_t>> layers(static_cast<size_t>(radius_) + 1,
                                             std::vector<uint8_t>(syndromes_, 0));
    for (auto& layer : layers) layer[0] = 1;
    for (int c : columns) addColumnToLayers(layers, c);
    return layers;
}

void SyndromeCode::setColumns(const std::vector<int>& columns) {
    const int q = ring_->size();
    multiples_.assign(static_cast<size_t>(length_ * q), 0);
    for (int j = 0; j < length_; ++j)
        for (int s = 0; s < q; ++s)
            multiples_[static_cast<size_t>(j * q + s)] =
                scaleVector(s, columns[static_cast<size_t>(j)]);
}

void SyndromeCode::chooseTargets(const std::vector<uint8_t>& reach) {
    std::vector<int> moves;
    for (int g = 0; g < syndromes_; ++g)
        if (reach[static_cast<size_t>(g)]) moves.push_back(g);
    const int minusOne = ring_->sub(0, 1);
    std::vector<int> backMoves;
    for (int d : moves) backMoves.push_back(scaleVector(minusOne, d));
    // Greedy cover of the syndromes by translates of the reachable moves. When it is cheap
    // enough every translate competes; otherwise only those that reach the first syndrome not
    // yet reached (t = g − d).
    const bool everyTranslate =
        static_cast<int64_t>(syndromes_) * static_cast<int64_t>(moves.size()) <= kTargetWork;
    const size_t step =
        std::max<size_t>(1, moves.size() * moves.size() / static_cast<size_t>(kTargetWork) + 1);
    std::vector<uint8_t> covered(static_cast<size_t>(syndromes_), 0);
    inTargets_.assign(static_cast<size_t>(syndromes_), 0);
    targets_ = 0;
    auto freshFrom = [&](int t) {
        int64_t fresh = 0;
        for (int d : moves) fresh += covered[static_cast<size_t>(addVectors(t, d))] ? 0 : 1;
        return fresh;
    };
    // Every syndrome before g is covered, and covering only grows: after each translate the first
    // syndrome not yet reached is g or one after it.
    for (int g = 0; g < syndromes_;) {
        if (covered[static_cast<size_t>(g)]) {
            ++g;
            continue;
        }
        int bestT = g;
        int64_t bestNew = -1;
        auto consider = [&](int t) {
            const int64_t fresh = freshFrom(t);
            if (fresh > bestNew) {
                bestNew = fresh;
                bestT = t;
            }
        };
        if (everyTranslate) {
            for (int t = 0; t < syndromes_; ++t) consider(t);
        } else {
            for (size_t i = 0; i < backMoves.size(); i += step)
                consider(addVectors(g, backMoves[i]));
        }
        inTargets_[static_cast<size_t>(bestT)] = 1;
        ++targets_;
        for (int d : moves) covered[static_cast<size_t>(addVectors(bestT, d))] = 1;
    }
}

void SyndromeCode::improve(uint64_t seed) {
    fillSums();
    improveTargets(reachLayers(columns_).back(), seed);
    sums_.clear();
    sums_.shrink_to_fit();
}

void SyndromeCode::improveTargets(const std::vector<uint8_t>& reach, uint64_t seed) {
    // Covering the syndromes by translates is itself a covering problem: syndrome g lies in
    // t + D exactly when t lies in g + D (D = −D), so the list search works on it unchanged.
    std::vector<int> moves;
    for (int g = 0; g < syndromes_; ++g)
        if (reach[static_cast<size_t>(g)]) moves.push_back(g);
    if (targets_ <= 1) return;
    const int64_t d = static_cast<int64_t>(moves.size());
    const int64_t steps = std::clamp<int64_t>(kSearchWork / (d * d), 500, 50 * int64_t{syndromes_});
    const Neighbourhood near(syndromes_, std::move(moves), sums_);
    PassFlags allPass;
    allPass.assign(static_cast<size_t>(syndromes_) + 1, 0);
    std::vector<uint32_t> all(static_cast<size_t>(syndromes_));
    for (int g = 0; g < syndromes_; ++g) all[static_cast<size_t>(g)] = static_cast<uint32_t>(g);
    const ConditionedBalls balls(near, allPass, all);
    CoverLedger ledger(near, allPass, all, &balls);
    ShorteningGoal goal;
    goal.need = syndromes_;
    CoverSearch search(ledger, goal, seed);
    std::vector<uint32_t> start;
    for (int g = 0; g < syndromes_; ++g)
        if (inTargets_[static_cast<size_t>(g)]) start.push_back(static_cast<uint32_t>(g));
    search.load(start);
    search.resumeFromBest();
    Progress unstopped;
    search.run(unstopped, steps);
    if (search.bestCovered() < syndromes_ || search.bestSize() >= targets_) return;
    std::fill(inTargets_.begin(), inTargets_.end(), 0);
    for (uint32_t t : search.best()) inTargets_[t] = 1;
    targets_ = search.bestSize();
}

std::optional<SyndromeCode> SyndromeCode::find(const SymbolRing& ring, int length, int radius,
                                               int redundancy, uint64_t seed) {
    if (radius < 1 || radius >= length || redundancy < 1) return std::nullopt;
    if (power(ring.size(), redundancy) > kMaxSyndromes) return std::nullopt;
    SplitMix64 random;
    random.seed(seed);
    std::optional<SyndromeCode> best;
    SyndromeCode code(ring, length, radius, redundancy);
    code.fillSums();
    const int tries = code.syndromes_ <= 256 ? kTriesSmall : kTries;
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::vector<int> columns;
        std::vector<std::vector<uint8_t>> layers = code.reachLayers(columns);
        const int64_t work =
            static_cast<int64_t>(radius) * code.syndromes_ * ring.size() * redundancy;
        const int perColumn = static_cast<int>(
            std::clamp<int64_t>(kColumnWork / std::max<int64_t>(1, work), 4, kCandidatesPerColumn));
        const uint64_t nonZero = static_cast<uint64_t>(code.syndromes_ - 1);
        for (int j = 0; j < length; ++j) {
            const bool all = nonZero <= static_cast<uint64_t>(perColumn);
            const int candidates = all ? static_cast<int>(nonZero) : perColumn;
            const uint64_t offset = random.next() % nonZero;
            int chosen = 1;
            int64_t chosenReach = -1;
            std::vector<std::vector<uint8_t>> chosenLayers;
            for (int i = 0; i < candidates; ++i) {
                const int c =
                    1 + static_cast<int>(all ? (offset + static_cast<uint64_t>(i)) % nonZero
                                             : random.next() % nonZero);
                std::vector<std::vector<uint8_t>> trial = layers;
                code.addColumnToLayers(trial, c);
                const int64_t reach = countSet(trial.back());
                // Each try starts from a random column, so ties fall differently.
                if (reach > chosenReach) {
                    chosenReach = reach;
                    chosen = c;
                    chosenLayers = std::move(trial);
                }
            }
            columns.push_back(chosen);
            layers = std::move(chosenLayers);
        }
        code.setColumns(columns);
        code.chooseTargets(layers.back());
        if (!best || code.targets_ < best->targets_) {
            best = code;
            best->columns_ = columns;
            best->reach_ = countSet(layers.back());
        }
    }
    best->sums_.clear();
    best->sums_.shrink_to_fit();
    return best;
}

}  // namespace galopex

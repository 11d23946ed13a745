/*
 * Keeps, for a list under change, the cover count, weight and flags of every conditioned bet, each
 * listed bet's loss and joining step, and optionally every cell's gain. add and remove update all
 * of these incrementally by walking the ball of the bet that moves. coverSum_ names the single
 * listed bet behind a once-covered bet without a search. Weights grow only through
 * raiseUncoveredWeights; once one reaches maxWeight_ all are halved, and losses and gains are
 * rebuilt from scratch.
 */
#include "reduction/CoverLedger.h"

#include <algorithm>
#include <limits>

namespace galopex {

// maxWeight_ keeps a ball's weight sum within the int32 gains: with 1000 cells per ball it is
// 2147483.
CoverLedger::CoverLedger(const Neighbourhood& near, const PassFlags& passFlags,
                         std::vector<uint32_t> elements, const ConditionedBalls* balls)
    : near_(near),
      balls_(balls != nullptr && balls->built() ? balls : nullptr),
      cells_(static_cast<size_t>(near.cells()), 0),
      coverSum_(static_cast<size_t>(near.cells()), 0),
      weights_(static_cast<size_t>(near.cells()), 0),
      maxWeight_(static_cast<uint32_t>(std::max<int64_t>(
          2, std::numeric_limits<int32_t>::max() / std::max<int64_t>(1, near.size())))),
      elements_(std::move(elements)) {
    for (uint32_t a : elements_)
        if (passFlags.passes(a + 1)) cells_[a] = kConditioned;
    if (balls_ != nullptr) stirred_.assign(cells_.size(), 1);
    if (balls_ != nullptr && balls_->averageSize() >= kTrackedBall) gains_.assign(cells_.size(), 0);
    // Runs last, since recomputeGains needs gains_ already sized.
    clear();
}

void CoverLedger::clear() {
    for (uint32_t a : elements_) {
        cells_[a] = kConditioned | kOpen;
        weights_[a] = 1;
        coverSum_[a] = 0;
    }
    open_ = elements_;
    addresses_.clear();
    loss_.clear();
    since_.clear();
    covered_ = 0;
    std::fill(stirred_.begin(), stirred_.end(), uint8_t{1});
    if (tracksGains()) recomputeGains();
}

void CoverLedger::recomputeGains() {
    // Only conditioned cells are zeroed: gains are kept only with the conditioned balls, whose
    // walks visit nothing else.
    for (uint32_t a : elements_) gains_[a] = 0;
    forEachUncovered([&](uint32_t x, int64_t w) { shiftGains(x, static_cast<int32_t>(w)); });
}

int32_t CoverLedger::slotOf(uint32_t address) const {
    // For a listed address this is its slot; for any other, the slot where it would be inserted.
    auto it = std::lower_bound(addresses_.begin(), addresses_.end(), address);
    return static_cast<int32_t>(it - addresses_.begin());
}

int32_t CoverLedger::cheapestSlot(int64_t keep, int64_t joinedBy) const {
    int32_t chosen = -1;
    for (int32_t s = 0; s < size(); ++s) {
        if (addresses_[static_cast<size_t>(s)] == keep && size() > 1) continue;
        if (since(s) > joinedBy) continue;
        if (chosen < 0 || cheaper(s, chosen)) chosen = s;
    }
    // When nothing joined by joinedBy qualifies, the search repeats without that limit, which ends
    // the recursion.
    if (chosen < 0 && joinedBy < std::numeric_limits<int64_t>::max()) return cheapestSlot(keep);
    return chosen;
}

void CoverLedger::add(uint32_t address, int64_t step) {
    const int32_t slot = slotOf(address);
    addresses_.insert(addresses_.begin() + slot, address);
    loss_.insert(loss_.begin() + slot, 0);
    since_.insert(since_.begin() + slot, step);
    // Counts first, so that a bet now covered twice finds its other cover by the flag.
    std::vector<uint32_t>& secondCover = touched_;
    secondCover.clear();
    std::vector<uint32_t>& nowCovered = changed_;
    nowCovered.clear();
    int64_t own = 0;
    walkBall(address, [&](uint32_t x) {
        uint32_t& cell = cells_[x];
        if (!(cell & kConditioned)) return;
        const uint32_t before = cell & kCountMask;
        ++cell;
        coverSum_[x] += address;
        if (before == 0) {
            ++covered_;
            own += weight(x);
            nowCovered.push_back(x);
        } else if (before == 1) {
            secondCover.push_back(x);
        }
    });
    // Example: a bet covered only by 17 has coverSum 17. Adding 40 makes it 57, and 57 − 40 finds
    // 17, whose loss drops since the bet no longer falls uncovered with it. Slots are looked up
    // after the insertion, so they are current.
    for (uint32_t x : secondCover)
        loss_[static_cast<size_t>(slotOf(coverSum_[x] - address))] -= weight(x);
    // Newly covered bets stop counting in the gains of the cells around them.
    for (uint32_t x : nowCovered) stirAround(x, -static_cast<int32_t>(weight(x)));
    cells_[address] |= kListed;
    loss_[static_cast<size_t>(slotOf(address))] += own;
}

void CoverLedger::remove(uint32_t address) {
    const int32_t slot = slotOf(address);
    addresses_.erase(addresses_.begin() + slot);
    loss_.erase(loss_.begin() + slot);
    since_.erase(since_.begin() + slot);
    cells_[address] &= ~kListed;
    std::vector<uint32_t>& nowSole = touched_;
    nowSole.clear();
    std::vector<uint32_t>& nowOpen = changed_;
    nowOpen.clear();
    walkBall(address, [&](uint32_t x) {
        uint32_t& cell = cells_[x];
        if (!(cell & kConditioned)) return;
        --cell;
        coverSum_[x] -= address;
        const uint32_t after = cell & kCountMask;
        if (after == 0) {
            --covered_;
            nowOpen.push_back(x);
            // A bet still flagged kOpen is already in open_, which drops covered bets only lazily;
            // the flag keeps it from being listed twice.
            if (!(cell & kOpen)) {
                cell |= kOpen;
                open_.push_back(x);
            }
        } else if (after == 1) {
            nowSole.push_back(x);
        }
    });
    // With one cover left, coverSum_ is that bet's address, and its loss now includes this weight.
    for (uint32_t x : nowSole) loss_[static_cast<size_t>(slotOf(coverSum_[x]))] += weight(x);
    for (uint32_t x : nowOpen) stirAround(x, static_cast<int32_t>(weight(x)));
    // Cleared after stirAround, which sets it again when this bet left itself uncovered. The bet
    // then stays out until something near it changes.
    if (!stirred_.empty()) stirred_[address] = 0;
}

int64_t CoverLedger::summedGain(uint32_t address) const {
    int64_t sum = 0;
    walkBall(address, [&](uint32_t x) {
        const uint32_t cell = cells_[x];
        if ((cell & kConditioned) && (cell & kCountMask) == 0) sum += weight(x);
    });
    return sum;
}

int64_t CoverLedger::drawUncovered(SplitMix64& random) {
    while (!open_.empty()) {
        // A covered entry met here is replaced by the last one, so each stale entry costs at most
        // one draw.
        const size_t i = static_cast<size_t>(random.next() % open_.size());
        const uint32_t x = open_[i];
        if ((cells_[x] & kCountMask) == 0) return x;
        cells_[x] &= ~kOpen;
        open_[i] = open_.back();
        open_.pop_back();
    }
    return -1;
}

void CoverLedger::raiseUncoveredWeights() {
    bool saturated = false;
    size_t kept = 0;
    // Covered entries are unflagged and dropped as open_ is compacted in place. Losses need no
    // change, since only bets covered exactly once enter a loss.
    for (uint32_t x : open_) {
        if ((cells_[x] & kCountMask) != 0) {
            cells_[x] &= ~kOpen;
            continue;
        }
        open_[kept++] = x;
        const uint32_t w = weight(x);
        if (w < maxWeight_) {
            weights_[x] = w + 1;
            if (tracksGains()) shiftGains(x, 1);
        }
        if (w + 1 >= maxWeight_) saturated = true;
    }
    open_.resize(kept);
    if (saturated) halveWeights();
}

void CoverLedger::halveWeights() {
    // Weights stay at least 1. Losses and gains are sums of weights, so both are rebuilt.
    for (uint32_t a : elements_) weights_[a] = std::max<uint32_t>(1, weights_[a] / 2);
    recomputeLosses();
    if (tracksGains()) recomputeGains();
}

void CoverLedger::recomputeLosses() {
    for (size_t s = 0; s < addresses_.size(); ++s) {
        int64_t sum = 0;
        walkBall(addresses_[s], [&](uint32_t x) {
            const uint32_t cell = cells_[x];
            // A bet covered once within a listed bet's ball is covered by that bet alone, so it
            // falls uncovered if that bet leaves.
            if ((cell & kConditioned) && (cell & kCountMask) == 1) sum += weight(x);
        });
        loss_[s] = sum;
    }
}

}  // namespace galopex

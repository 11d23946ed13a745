#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/PassFlags.h"
#include "reduction/ConditionedBalls.h"
#include "reduction/Neighbourhood.h"
#include "reduction/SplitMix64.h"

namespace galopex {

// The books of a list being improved. One 32-bit word per cell (development address) holds,
// for a conditioned bet, how many listed bets lie within the radius (its cover count) plus
// three flags, and another its weight; the listed bets are kept sorted by address with their
// loss (the weight that would fall uncovered if the bet left the list) and the step at which
// they joined. Balls are walked on the fly, or read from the lists of conditioned balls when
// they are given. With those lists and balls large enough for it to pay, the gain of every
// cell (the weight it would cover) is also kept up to date on every change instead of summed
// when asked for.
class CoverLedger {
  public:
    // `passFlags` is indexed by ordinal (address + 1); `elements` lists the
    // addresses of all conditioned bets. The neighbourhood and the balls are kept by reference.
    CoverLedger(const Neighbourhood& near, const PassFlags& passFlags,
                std::vector<uint32_t> elements, const ConditionedBalls* balls = nullptr);

    // Balls at least this large (on average) get their gains kept up to date.
    static constexpr double kTrackedBall = 48;
    bool tracksGains() const { return !gains_.empty(); }

    // The largest cover count a cell can hold; lists whose counts could pass it are refused.
    static constexpr uint32_t kMaxCount = 0x7FFF;
    // Whether a list of `size` bets can be kept without a count passing kMaxCount.
    bool canHold(int64_t size) const { return size <= kMaxCount || near_.size() <= kMaxCount; }

    // Empties the list, sets every weight to 1.
    void clear();
    void add(uint32_t address, int64_t step);
    void remove(uint32_t address);

    bool conditioned(uint32_t address) const { return cells_[address] & kConditioned; }
    // Whether a bet may come back: false from the moment it leaves the list until a bet
    // within its radius is covered or uncovered anew, so that a swap is not undone at once.
    // Kept only with the conditioned balls: on developments too large for them the extra walks
    // cost more steps than they save.
    bool stirred(uint32_t address) const { return stirred_.empty() || stirred_[address] != 0; }
    bool listed(uint32_t address) const { return cells_[address] & kListed; }
    uint32_t count(uint32_t address) const { return cells_[address] & kCountMask; }
    size_t cells() const { return cells_.size(); }

    int32_t size() const { return static_cast<int32_t>(addresses_.size()); }
    int64_t covered() const { return covered_; }
    int64_t conditionedCount() const { return static_cast<int64_t>(elements_.size()); }
    const std::vector<uint32_t>& addresses() const { return addresses_; }
    int64_t loss(int32_t slot) const { return loss_[static_cast<size_t>(slot)]; }
    // The listed bet to drop: smallest loss, ties to the longest listed, never `keep` while
    // another is listed, nor one that joined after step `joinedBy` while another qualifies;
    // -1 when the list is empty.
    int32_t cheapestSlot(int64_t keep = -1,
                         int64_t joinedBy = std::numeric_limits<int64_t>::max()) const;
    // Whether slot `s` is a better bet to drop than slot `than`: smaller loss, ties to the
    // longer listed.
    bool cheaper(int32_t s, int32_t than) const {
        return loss(s) < loss(than) || (loss(s) == loss(than) && since(s) < since(than));
    }
    // The one listed bet covering a bet covered exactly once.
    uint32_t soleCover(uint32_t address) const { return coverSum_[address]; }
    int64_t weightOf(uint32_t address) const { return weight(address); }
    int64_t since(int32_t slot) const { return since_[static_cast<size_t>(slot)]; }

    // Weight of the uncovered conditioned bets that adding `address` would cover.
    int64_t gain(uint32_t address) const {
        return tracksGains() ? gains_[address] : summedGain(address);
    }
    // A uncovered conditioned bet drawn at random, or -1 when every one is covered.
    int64_t drawUncovered(SplitMix64& random);
    // Adds 1 to the weight of every uncovered conditioned bet.
    void raiseUncoveredWeights();
    // At least as many as the uncovered conditioned bets (the list may hold covered ones).
    size_t uncoveredAtMost() const { return open_.size(); }
    // Visits every uncovered conditioned bet with its weight.
    template <typename Visit>
    void forEachUncovered(Visit&& visit) const {
        for (uint32_t x : open_)
            if ((cells_[x] & kCountMask) == 0) visit(x, static_cast<int64_t>(weight(x)));
    }

    // Visits the cells within the radius of a conditioned bet: all of them, or only the
    // conditioned ones when the balls are given (the rest are never of interest).
    template <typename Visit>
    void walkBall(uint32_t centre, Visit&& visit) const {
        if (balls_ != nullptr)
            balls_->walk(centre, visit);
        else
            near_.walk(centre, visit);
    }

  private:
    static constexpr uint32_t kConditioned = 0x80000000u;
    static constexpr uint32_t kListed = 0x40000000u;
    static constexpr uint32_t kOpen = 0x20000000u;  // in the list of uncovered candidates
    static constexpr uint32_t kCountMask = 0x7FFF;

    uint32_t weight(uint32_t address) const { return weights_[address]; }
    int32_t slotOf(uint32_t address) const;
    void halveWeights();
    void recomputeLosses();
    int64_t summedGain(uint32_t address) const;
    // Marks every cell near `element` as stirred, and adds `delta` to its gain when gains are
    // kept.
    void stirAround(uint32_t element, int32_t delta) {
        if (tracksGains())
            walkBall(element, [&](uint32_t c) {
                gains_[c] += delta;
                stirred_[c] = 1;
            });
        else if (!stirred_.empty())
            walkBall(element, [&](uint32_t c) { stirred_[c] = 1; });
    }
    // Adds `delta` to the gain of every cell near `element`.
    void shiftGains(uint32_t element, int32_t delta) {
        walkBall(element, [&](uint32_t c) { gains_[c] += delta; });
    }
    void recomputeGains();

    const Neighbourhood& near_;
    const ConditionedBalls* balls_;
    std::vector<uint32_t> cells_;
    // By address: the sum of the listed bets within the radius, modulo 2^32; the one listed
    // bet itself when the cover count is 1.
    std::vector<uint32_t> coverSum_;
    // By address. Weights grow for as long as the sum over a ball fits a kept gain: halving
    // them early, at a few thousand, cost the searches at radius 1 several bets.
    std::vector<uint32_t> weights_;
    uint32_t maxWeight_;
    std::vector<int32_t> gains_;    // by address, when kept up to date
    std::vector<uint8_t> stirred_;  // by address, with the conditioned balls only
    std::vector<uint32_t> elements_;
    std::vector<uint32_t> addresses_;  // listed bets, ascending
    std::vector<int64_t> loss_;
    std::vector<int64_t> since_;
    std::vector<uint32_t> open_;     // uncovered conditioned bets (may hold covered ones, lazily)
    std::vector<uint32_t> touched_;  // scratch of add and remove
    std::vector<uint32_t> changed_;  // scratch of add and remove: bets now covered or uncovered
    int64_t covered_ = 0;
};

}  // namespace galopex

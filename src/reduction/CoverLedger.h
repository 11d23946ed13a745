#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "reduction/Neighbourhood.h"
#include "reduction/SplitMix64.h"

namespace galopex {

// The books of a list being improved. One 32-bit word per cell (development address) holds,
// for a conditioned bet, how many listed bets lie within the radius (its cover count) and its
// weight, plus three flags; the listed bets are kept sorted by address with their loss (the
// weight that would fall uncovered if the bet left the list) and the step at which they joined.
// Balls are walked on the fly, so memory stays at one word per cell plus the lists.
class CoverLedger {
  public:
    // `passFlags` is indexed by ordinal (address + 1), 0 = conditioned; `elements` lists the
    // addresses of all conditioned bets. The neighbourhood is kept by reference.
    CoverLedger(const Neighbourhood& near, std::span<const uint16_t> passFlags,
                std::vector<uint32_t> elements);

    // The largest cover count a cell can hold; lists whose counts could pass it are refused.
    static constexpr uint32_t kMaxCount = 0x7FFF;
    // Whether a list of `size` bets can be kept without a count passing kMaxCount.
    bool canHold(int64_t size) const { return size <= kMaxCount || near_.size() <= kMaxCount; }

    // Empties the list, sets every weight to 1.
    void clear();
    void add(uint32_t address, int64_t step);
    void remove(uint32_t address);

    bool conditioned(uint32_t address) const { return cells_[address] & kConditioned; }
    bool listed(uint32_t address) const { return cells_[address] & kListed; }
    uint32_t count(uint32_t address) const { return cells_[address] & kCountMask; }

    int32_t size() const { return static_cast<int32_t>(addresses_.size()); }
    int64_t covered() const { return covered_; }
    int64_t conditionedCount() const { return static_cast<int64_t>(elements_.size()); }
    const std::vector<uint32_t>& addresses() const { return addresses_; }
    int64_t loss(int32_t slot) const { return loss_[static_cast<size_t>(slot)]; }
    int64_t since(int32_t slot) const { return since_[static_cast<size_t>(slot)]; }

    // Weight of the uncovered conditioned bets that adding `address` would cover.
    int64_t gain(uint32_t address) const;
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

    template <typename Visit>
    void walkBall(uint32_t centre, Visit&& visit) const {
        near_.walk(centre, visit);
    }

  private:
    static constexpr uint32_t kConditioned = 0x80000000u;
    static constexpr uint32_t kListed = 0x40000000u;
    static constexpr uint32_t kOpen = 0x20000000u;  // in the list of uncovered candidates
    static constexpr uint32_t kCountMask = 0x7FFF;
    static constexpr int kWeightShift = 15;
    static constexpr uint32_t kMaxWeight = 0x3FFF;

    uint32_t weight(uint32_t address) const {
        return (cells_[address] >> kWeightShift) & kMaxWeight;
    }
    void setWeight(uint32_t address, uint32_t w) {
        cells_[address] = (cells_[address] & ~(kMaxWeight << kWeightShift)) | (w << kWeightShift);
    }
    int32_t slotOf(uint32_t address) const;
    // The one listed bet within the radius of a bet whose cover count is 1.
    uint32_t soleCover(uint32_t address) const;
    void halveWeights();
    void recomputeLosses();

    const Neighbourhood& near_;
    std::vector<uint32_t> cells_;
    std::vector<uint32_t> elements_;
    std::vector<uint32_t> addresses_;  // listed bets, ascending
    std::vector<int64_t> loss_;
    std::vector<int64_t> since_;
    std::vector<uint32_t> open_;     // uncovered conditioned bets (may hold covered ones, lazily)
    std::vector<uint32_t> touched_;  // scratch of add and remove
    int64_t covered_ = 0;
};

}  // namespace galopex

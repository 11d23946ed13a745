#pragma once

#include <cstdint>
#include <vector>

#include "core/PassFlags.h"
#include "reduction/Neighbourhood.h"

namespace galopex {

// The conditioned bets within the radius of every conditioned bet, listed once so that a
// search reads them in a row instead of walking the development and skipping the rest. Built
// only when the lists fit in a modest amount of memory; searches share one copy.
class ConditionedBalls {
  public:
    // `passFlags` by ordinal (address + 1); `elements` the conditioned
    // addresses. Nothing is kept when the lists would pass `maxEntries` addresses.
    ConditionedBalls(const Neighbourhood& near, const PassFlags& passFlags,
                     const std::vector<uint32_t>& elements, int64_t maxEntries = kMaxEntries);

    static constexpr int64_t kMaxEntries = int64_t{1} << 25;

    bool built() const { return !start_.empty(); }
    // Average number of conditioned bets near a conditioned bet, the centre included.
    double averageSize() const;

    // Visits the conditioned bets near the conditioned bet `centre` (built() only).
    template <typename Visit>
    void walk(uint32_t centre, Visit&& visit) const {
        const size_t i = static_cast<size_t>(index_[centre]);
        for (uint32_t k = start_[i]; k < start_[i + 1]; ++k) visit(entries_[k]);
    }

  private:
    std::vector<int32_t> index_;   // by address: row of a conditioned bet, -1 otherwise
    std::vector<uint32_t> start_;  // by row: first entry, one past the last row at the end
    std::vector<uint32_t> entries_;
};

}  // namespace galopex

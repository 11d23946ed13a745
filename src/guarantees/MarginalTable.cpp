/*
 * Counts how many bets share each address: either in an array indexed by address, or by sorting
 * the addresses and collapsing runs into ascending keys with counts. fill chooses the form, and at
 * answers lookups for both.
 */
#include "guarantees/MarginalTable.h"

#include <algorithm>

#include "core/WorkMeter.h"
#include "guarantees/AddressSort.h"

namespace galopex {

bool MarginalTable::fill(std::vector<uint32_t>& addresses, std::vector<uint32_t>& scratch,
                         int64_t cells, int64_t denseLimit, WorkMeter& meter) {
    // Up to denseLimit possible addresses, one array slot per address costs less than sorting.
    dense_ = cells <= denseLimit;
    counts_.clear();
    keys_.clear();
    const auto bets = static_cast<int64_t>(addresses.size());
    int64_t passes = 1;  // each pass over the list reported one unit per bet
    if (dense_) {
        if (!countDense(addresses, cells, meter)) return false;
    } else {
        const int sortPasses = sortAddresses(addresses, scratch, cells, meter);
        if (sortPasses < 0 || !countSorted(addresses, meter)) return false;
        // Each sort pass is counted as two units per bet; with two passes that makes 1 + 4 = 5,
        // and the top-up below adds 2.
        passes += 2 * sortPasses;
    }
    // Tops up to kUnitsPerBet per bet, so build's total is met whichever form was made; advance
    // returning true means stopped.
    return !meter.advance(std::max<int64_t>(kUnitsPerBet - passes, 0) * bets);
}

bool MarginalTable::countDense(const std::vector<uint32_t>& addresses, int64_t cells,
                               WorkMeter& meter) {
    counts_.assign(static_cast<size_t>(cells), 0);
    for (uint32_t a : addresses) {
        ++counts_[a];
        if (meter.advance()) return false;
    }
    return true;
}

bool MarginalTable::countSorted(const std::vector<uint32_t>& sorted, WorkMeter& meter) {
    for (uint32_t a : sorted) {
        // The input is sorted, so a key is appended only when the value changes, which keeps keys_
        // ascending for the binary search in at.
        if (keys_.empty() || keys_.back() != a) {
            keys_.push_back(a);
            counts_.push_back(0);
        }
        ++counts_.back();
        if (meter.advance()) return false;
    }
    return true;
}

int32_t MarginalTable::at(int64_t address) const {
    if (dense_) {
        // An address beyond the array counts as zero.
        return static_cast<size_t>(address) < counts_.size() ? counts_[static_cast<size_t>(address)]
                                                             : 0;
    }
    auto it = std::lower_bound(keys_.begin(), keys_.end(), static_cast<uint32_t>(address));
    return it != keys_.end() && *it == address ? counts_[static_cast<size_t>(it - keys_.begin())]
                                               : 0;
}

}  // namespace galopex

#include "guarantees/MarginalTable.h"

#include <algorithm>

namespace galopex {

MarginalTable::MarginalTable(std::vector<int64_t> addresses, int64_t cells, int64_t denseLimit)
    : dense_(cells <= denseLimit) {
    if (dense_) {
        counts_.assign(static_cast<size_t>(cells), 0);
        for (int64_t a : addresses) ++counts_[static_cast<size_t>(a)];
        return;
    }
    std::sort(addresses.begin(), addresses.end());
    for (int64_t a : addresses) {
        if (keys_.empty() || keys_.back() != a) {
            keys_.push_back(a);
            counts_.push_back(0);
        }
        ++counts_.back();
    }
}

int32_t MarginalTable::at(int64_t address) const {
    if (dense_) {
        return static_cast<size_t>(address) < counts_.size() ? counts_[static_cast<size_t>(address)]
                                                             : 0;
    }
    auto it = std::lower_bound(keys_.begin(), keys_.end(), address);
    return it != keys_.end() && *it == address ? counts_[static_cast<size_t>(it - keys_.begin())]
                                               : 0;
}

}  // namespace galopex

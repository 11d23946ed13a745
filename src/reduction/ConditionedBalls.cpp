#include "reduction/ConditionedBalls.h"

namespace galopex {

ConditionedBalls::ConditionedBalls(const Neighbourhood& near, const PassFlags& passFlags,
                                   const std::vector<uint32_t>& elements, int64_t maxEntries) {
    // The whole ball of every element bounds the lists: refuse before walking anything.
    if (static_cast<double>(elements.size()) * static_cast<double>(near.size()) >
        static_cast<double>(maxEntries))
        return;
    index_.assign(static_cast<size_t>(near.cells()), -1);
    std::vector<uint32_t> centres;  // by row, each address once
    for (uint32_t a : elements)
        if (passFlags.passes(a + 1) && index_[a] < 0) {
            index_[a] = static_cast<int32_t>(centres.size());
            centres.push_back(a);
        }
    start_.reserve(centres.size() + 1);
    for (uint32_t a : centres) {
        start_.push_back(static_cast<uint32_t>(entries_.size()));
        near.walk(a, [&](uint32_t x) {
            if (index_[x] >= 0) entries_.push_back(x);
        });
    }
    start_.push_back(static_cast<uint32_t>(entries_.size()));
}

double ConditionedBalls::averageSize() const {
    if (start_.size() < 2) return 0;
    return static_cast<double>(entries_.size()) / static_cast<double>(start_.size() - 1);
}

}  // namespace galopex

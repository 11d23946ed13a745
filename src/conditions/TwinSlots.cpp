#include "conditions/TwinSlots.h"

#include <algorithm>

namespace galopex {

std::vector<TwinPair> generalTwinPairs(const TwinsFilter& twins) {
    // A count beyond the slots (a damaged base) must not read past them.
    const int count = std::clamp<int>(twins.count, 0, TwinsFilter::kSlots);
    std::vector<TwinPair> pairs;
    for (int s = 1; s <= count; ++s) pairs.push_back({twins.first[s], twins.second[s]});
    return pairs;
}

void storeGeneralTwinPairs(TwinsFilter& twins, const std::vector<TwinPair>& pairs) {
    twins = TwinsFilter{};
    const int count = std::min<int>(static_cast<int>(pairs.size()), TwinsFilter::kSlots);
    for (int s = 1; s <= count; ++s) {
        twins.first[s] = pairs[s - 1].first;
        twins.second[s] = pairs[s - 1].second;
    }
    twins.count = static_cast<int16_t>(count);
}

std::vector<TwinPair> groupTwinPairs(const GroupsFilter& groups, int g) {
    // The list ends at its first empty slot, as the conditioning reads it: pairs after a hole
    // (left by a damaged base) take no part, so they are neither shown nor saved.
    std::vector<TwinPair> pairs;
    const int count = groups.twinCount(g);
    for (int s = 1; s <= count; ++s)
        pairs.push_back({groups.twinFirst[g][s], groups.twinSecond[g][s]});
    return pairs;
}

void storeGroupTwinPairs(GroupsFilter& groups, int g, const std::vector<TwinPair>& pairs) {
    clearGroupTwinPairs(groups, g);
    const int count = std::min<int>(static_cast<int>(pairs.size()), GroupsFilter::kTwinSlots);
    for (int s = 1; s <= count; ++s) {
        groups.twinFirst[g][s] = pairs[s - 1].first;
        groups.twinSecond[g][s] = pairs[s - 1].second;
    }
}

void clearGroupTwinPairs(GroupsFilter& groups, int g) {
    groups.twinFirst[g].fill(0);
    groups.twinSecond[g].fill(0);
}

bool groupHasTwinPairs(const GroupsFilter& groups, int g) {
    return groups.twinCount(g) > 0;
}

}  // namespace galopex

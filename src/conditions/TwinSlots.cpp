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
    std::vector<TwinPair> pairs;
    for (int s = 1; s <= GroupsFilter::kTwinSlots; ++s)
        if (groups.twinFirst[g][s] != 0)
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
    return std::any_of(groups.twinFirst[g].begin() + 1, groups.twinFirst[g].end(),
                       [](uint8_t first) { return first != 0; });
}

}  // namespace galopex

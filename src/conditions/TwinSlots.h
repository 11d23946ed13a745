#pragma once

#include <vector>

#include "conditions/TwinPairText.h"
#include "core/GroupsFilter.h"
#include "core/TwinsFilter.h"

namespace galopex {

// The pairs the twins editors read from and store into the slots of the conditions.

// General twins: slots 1..count.
std::vector<TwinPair> generalTwinPairs(const TwinsFilter& twins);
// Clears all slots, then stores the pairs from slot 1 and sets the count (at most 380 pairs).
void storeGeneralTwinPairs(TwinsFilter& twins, const std::vector<TwinPair>& pairs);

// A group's race-5 pairs: the slots before the first empty one, in slot order.
std::vector<TwinPair> groupTwinPairs(const GroupsFilter& groups, int g);
// Clears the group's slots, then packs the pairs from slot 1.
void storeGroupTwinPairs(GroupsFilter& groups, int g, const std::vector<TwinPair>& pairs);
void clearGroupTwinPairs(GroupsFilter& groups, int g);
bool groupHasTwinPairs(const GroupsFilter& groups, int g);

}  // namespace galopex

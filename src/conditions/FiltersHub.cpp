#include "conditions/FiltersHub.h"

namespace galopex {

namespace {

constexpr FilterSwitch kSwitches[] = {kGroupsSwitch, kTwinsSwitch, kRatingsSwitch};

}  // namespace

void FiltersHub::reload(const ConditionSet& conditions) {
    for (FilterSwitch f : kSwitches) ticks_[f] = conditions.active(f);
}

void FiltersHub::store(ConditionSet& conditions) const {
    for (FilterSwitch f : kSwitches) conditions.filterActive[f] = ticks_[f] ? 1 : 0;
}

}  // namespace galopex

#pragma once

#include <array>
#include <cstdint>

#include "core/GroupsFilter.h"
#include "core/RatingsFilter.h"
#include "core/TwinsFilter.h"

namespace galopex {

enum FilterSwitch { kGroupsSwitch = 1, kTwinsSwitch = 2, kRatingsSwitch = 3 };

// The three conditions and their on/off switches.
struct ConditionSet {
    std::array<uint8_t, 11> filterActive{};  // 1 GRUPOS, 2 GEMELAS, 3 VALORACIONES
    GroupsFilter groups;
    TwinsFilter twins;
    RatingsFilter ratings;

    void reset() { *this = ConditionSet{}; }
    bool active(FilterSwitch f) const { return filterActive[f] == 1; }
};

}  // namespace galopex

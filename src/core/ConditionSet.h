#pragma once

#include <array>
#include <cstdint>

#include "core/GroupsFilter.h"
#include "core/RatingsFilter.h"
#include "core/TwinsFilter.h"

namespace galopex {

enum FilterSwitch { kGroupsSwitch = 1, kTwinsSwitch = 2, kRatingsSwitch = 3 };

// Every condition switch, in the order the filters hub shows them. A new switch goes here too.
inline constexpr std::array<FilterSwitch, 3> kFilterSwitches{kGroupsSwitch, kTwinsSwitch,
                                                             kRatingsSwitch};

// One value per switch, indexed by the switch itself (slot 0 unused).
template <class T>
using PerFilterSwitch = std::array<T, kFilterSwitches.back() + 1>;

// The three conditions and their on/off switches.
struct ConditionSet {
    std::array<uint8_t, 11> filterActive{};  // 1 GRUPOS, 2 GEMELAS, 3 VALORACIONES
    GroupsFilter groups;
    TwinsFilter twins;
    RatingsFilter ratings;

    void reset() { *this = ConditionSet{}; }
    bool active(FilterSwitch f) const { return filterActive[f] == 1; }
    void setActive(FilterSwitch f, bool on) { filterActive[f] = on ? 1 : 0; }
};

static_assert(kFilterSwitches.back() < std::tuple_size_v<decltype(ConditionSet::filterActive)>);

}  // namespace galopex

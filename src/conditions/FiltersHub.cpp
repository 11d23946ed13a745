/*
 * Copies each switch in kFilterSwitches between a ConditionSet and the hub's per-switch ticks, in
 * either direction.
 */
#include "conditions/FiltersHub.h"

namespace galopex {

void FiltersHub::reload(const ConditionSet& conditions) {
    for (FilterSwitch f : kFilterSwitches) ticks_[f] = conditions.active(f);
}

void FiltersHub::store(ConditionSet& conditions) const {
    for (FilterSwitch f : kFilterSwitches) conditions.setActive(f, ticks_[f]);
}

}  // namespace galopex

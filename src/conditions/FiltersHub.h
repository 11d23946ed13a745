#pragma once

#include "core/ConditionSet.h"

namespace galopex {

// The three ticks of the filters hub. They start from the stored switches, are ticked by the
// user and by the editors, and become the stored switches when the hub closes.
class FiltersHub {
  public:
    explicit FiltersHub(const ConditionSet& conditions) { reload(conditions); }

    // Every tick from its stored switch; a tick not yet stored is lost.
    void reload(const ConditionSet& conditions);
    bool ticked(FilterSwitch f) const { return ticks_[f]; }
    void setTicked(FilterSwitch f, bool on) { ticks_[f] = on; }
    void store(ConditionSet& conditions) const;

  private:
    PerFilterSwitch<bool> ticks_{};
};

}  // namespace galopex

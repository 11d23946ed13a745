#pragma once

#include "core/ConditionSet.h"
#include "files/base/BaseValueText.h"

namespace galopex {

// The "FILTROS" part of the summary: a title and one block per active condition, nothing at
// all when no condition is active.
void addSummaryFilters(basefile::BaseLines& lines, const ConditionSet& conditions);

}  // namespace galopex

#pragma once

#include "core/ConditionSet.h"
#include "files/base/BaseValueText.h"

namespace galopex::basefile {

// The Filtros element of a base: GRUPOS, GEMELAS and VALORACIONES in that order.
void addFiltersLines(BaseLines& lines, const ConditionSet& conditions);

}  // namespace galopex::basefile

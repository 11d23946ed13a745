#pragma once

#include "core/WinEstimates.h"
#include "files/base/BaseValueText.h"

namespace galopex::basefile {

// The optional PROBABILIDADES element: one carrera line per race with values, each value as
// horse "-" percent ("<carrera numero='5' valores='1-40,7-12.5' />"). Nothing at all when the
// player gave no value, so such a base is what it always was.
void addWinEstimateLines(BaseLines& lines, const WinEstimates& estimates);

}  // namespace galopex::basefile

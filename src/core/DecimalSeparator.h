#pragma once

namespace galopex {

// The decimal separator of the user's regional settings, read from the environment ('.' when
// they cannot be read). Percentages in tables and reports are written with it.
char userDecimalSeparator();

}  // namespace galopex

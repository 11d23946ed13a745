#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/WinEstimates.h"

namespace galopex {

// The text of one percentage box: empty for no value, else the value with `separator` and no
// more digits than it needs ("12,5", "40").
std::string estimateText(const std::optional<double>& value, char separator);

// The value a box holds. Empty or blank text is no value; the decimal mark may be a point or a
// comma. Text that is no percentage from 0 to 100 gives nothing with `problem` set.
std::optional<double> readEstimateText(std::string_view text, int race, int horse,
                                       std::string& problem);

}  // namespace galopex

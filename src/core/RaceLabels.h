#pragma once

#include <array>
#include <string_view>

#include "core/Positions.h"

namespace galopex {

// The row labels of positions 1..6 (lblCarrera) in the scrutiny and analysis windows and the
// analysis report, leading space included.
constexpr std::array<std::string_view, kPositions> kRaceLabels{
    " Carrera 1", " Carrera 2", " Carrera 3", " Carrera 4", " Carrera 5->1º", " Colocado"};

}  // namespace galopex

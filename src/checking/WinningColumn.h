#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Positions.h"

namespace galopex {

// The winning horses, positions 1..6 (entry 0 unused), as AppState::winningColumn holds them.
using WinningColumn = std::array<uint8_t, kPositions + 1>;

// Reads a winning column written like a bet line ("010203040506"): twelve digits, two per
// position, each horse 01 to 20. For any other text returns nothing and says what is wrong in
// `problem`.
std::optional<WinningColumn> parseWinningColumn(std::string_view text, std::string& problem);

}  // namespace galopex

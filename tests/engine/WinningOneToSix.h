#pragma once

#include "checking/WinningColumn.h"

namespace galopex::test {

// The winning column 01 02 03 04 05 06.
inline const WinningColumn kWinning{0, 1, 2, 3, 4, 5, 6};

}  // namespace galopex::test

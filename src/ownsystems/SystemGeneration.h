#pragma once

#include "ownsystems/LoadedSystem.h"

namespace galopex {

struct AppState;
class ForecastGrid;
class Notifier;

// Whether the marked horses of `grid` have the loaded system's shape, whichever position
// carries which count. Tells the user when they do not.
bool checkSystemShape(const LoadedSystem& system, const ForecastGrid& grid, Notifier& notifier);

// Translates every loaded bet onto the marked horses: the k-th horse of a loaded position
// becomes the k-th marked horse of the grid position it is mapped to. The generated bets
// replace finalBets and finalCount. Returns false, changing nothing, when the grid does not
// have the system's shape. Throws std::bad_alloc, leaving the previous final list.
bool generateOwnSystem(AppState& state, const LoadedSystem& system, const ForecastGrid& grid);

// The report name of "GALOPEX_SISTEMAPROPIO.txt", the generated system as ASCII lines.
inline constexpr const char* kOwnSystemReportName = "SISTEMAPROPIO";

// What the user is told when the generated system does not fit in memory.
inline constexpr const char* kOwnSystemMemoryMessage =
    "ERROR: memoria insuficiente para generar el Sistema Propio";

// What the window's print, save and view buttons do before giving the system out: refuse an
// empty system, check the shape, generate. Returns false after telling the user.
bool produceOwnSystem(AppState& state, const LoadedSystem& system, const ForecastGrid& grid,
                      Notifier& notifier);

}  // namespace galopex

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace galopex {

class ForecastGrid;
class Session;

// The lines of the printed summary ("RESUMEN: " and an empty line first): the program, its
// web address, the combination's name, the forecast as the number of marked horses of each
// position ("Pronóstico : 3-2-1-1-2-1"), the number of bets and their price.
std::vector<std::string> printSummaryLines(const std::string& baseName, const ForecastGrid& grid,
                                           int32_t finalCount, std::string_view decimalSeparator);

// The combination's name as the print window shows it: the trimmed base file's name (without
// its folders) for a base built on the grid, the bet file's name for a base taken from a file.
std::string printBaseName(const Session& model);

}  // namespace galopex

#pragma once

#include <string>
#include <vector>

class QPainter;

namespace galopex {

// Paints the summary lines one under the other, each started 2000 twips from the left and the
// first 1000 twips from the top, in Courier New 9 pt. The painter draws in twips.
void paintSummary(QPainter& painter, const std::vector<std::string>& lines);

}  // namespace galopex

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/RatingsFilter.h"

namespace galopex {

// One ratings block as the editor's boxes hold it: the values of races 1..5 by horse, the
// active races and the four intervals. Index 0 of every table is unused.
struct RatingsBlockTexts {
    std::array<std::array<std::string, RatingsFilter::kRatingsPerRace + 1>,
               RatingsFilter::kRaces + 1>
        values;  // [race][horse]
    std::array<bool, RatingsFilter::kRaces + 1> raceActive{};
    std::array<std::string, RatingsFilter::kIntervals + 1> min;
    std::array<std::string, RatingsFilter::kIntervals + 1> max;
};

RatingsBlockTexts ratingsBlockTexts(const RatingsFilter& ratings, int block);
// Every box read as a number (anything that is not a whole number counts as 0).
void storeRatingsBlock(RatingsFilter& ratings, int block, const RatingsBlockTexts& texts);

// The first interval, 1..4, with an empty bound or a minimum above its maximum; the error to
// show, or empty text when every interval is valid. A bound that is not a whole number counts
// as empty.
std::string intervalProblem(const RatingsBlockTexts& texts);

// A box's text, spaces trimmed, as a whole number that fits the 16 bits of the ratings (a base
// file may hold any of them); nothing for anything else.
std::optional<int> boxNumber(std::string_view text);

}  // namespace galopex

/*
 * Keeps the twins editor's two lists as texts: the pairs that the forecast grid's race-5 winner
 * and colocado marks make possible, and the pairs chosen. Pairs move between the lists by index,
 * and giving a pair back keeps the possible list sorted. chosenPairs parses the chosen texts back
 * into pairs.
 */
#include "conditions/TwinsChoice.h"

#include <algorithm>
#include <cctype>

#include "core/ForecastGrid.h"
#include "core/Positions.h"

namespace galopex {

namespace {

bool startsWithIgnoringCase(const std::string& item, const std::string& prefix) {
    if (item.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), item.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::vector<TwinPair> possibleTwinPairs(const ForecastGrid& grid) {
    std::vector<TwinPair> pairs;
    for (int i = 1; i <= kHorses; ++i) {
        if (!grid.isMarked(kRace5Winner, i)) continue;
        for (int j = 1; j <= kHorses; ++j)
            if (j != i && grid.isMarked(kColocado, j))
                pairs.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(j)});
    }
    return pairs;
}

void TwinsChoice::open(const std::vector<TwinPair>& stored, const ForecastGrid& grid) {
    chosen_.clear();
    for (TwinPair pair : stored) chosen_.push_back(twinPairText(pair));
    offerAll(grid);
    // Each stored pair removes at most one matching possible entry; a stored pair the grid no
    // longer offers stays chosen with no counterpart.
    for (const std::string& pair : chosen_) {
        auto found = std::find_if(possible_.begin(), possible_.end(), [&](const std::string& item) {
            // Both texts have the same two-digit form, so this prefix test amounts to equality.
            return startsWithIgnoringCase(item, pair);
        });
        if (found != possible_.end()) possible_.erase(found);
    }
}

void TwinsChoice::offerAll(const ForecastGrid& grid) {
    possible_.clear();
    for (TwinPair pair : possibleTwinPairs(grid)) possible_.push_back(twinPairText(pair));
}

bool TwinsChoice::choose(int index) {
    if (index < 0 || index >= static_cast<int>(possible_.size())) return false;
    chosen_.push_back(possible_[index]);
    possible_.erase(possible_.begin() + index);
    return true;
}

bool TwinsChoice::giveBack(int index) {
    if (index < 0 || index >= static_cast<int>(chosen_.size())) return false;
    // Equal-width texts: text order is pair order.
    const std::string pair = chosen_[index];
    // lower_bound needs possible_ sorted; offerAll's winner-then-second order is also its text
    // order.
    possible_.insert(std::lower_bound(possible_.begin(), possible_.end(), pair), pair);
    chosen_.erase(chosen_.begin() + index);
    return true;
}

void TwinsChoice::clear(const ForecastGrid& grid) {
    chosen_.clear();
    offerAll(grid);
}

std::vector<TwinPair> TwinsChoice::chosenPairs() const {
    std::vector<TwinPair> pairs;
    for (const std::string& text : chosen_)
        if (auto pair = parseTwinPair(text)) pairs.push_back(*pair);
    return pairs;
}

}  // namespace galopex

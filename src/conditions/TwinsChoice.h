#pragma once

#include <string>
#include <vector>

#include "conditions/TwinPairText.h"

namespace galopex {

class ForecastGrid;

// The pairs the forecast offers: a horse marked for race 5 first and a different horse marked
// for race 5 second, ordered by first horse, then second.
std::vector<TwinPair> possibleTwinPairs(const ForecastGrid& grid);

// The two lists of a twins editor, as pair texts: the possible pairs not yet chosen and the
// chosen ones. The chosen list is what the editor stores when the user goes back.
class TwinsChoice {
  public:
    // Chosen: the stored pairs in slot order. Possible: what the forecast offers, less the
    // chosen pairs. A chosen pair the forecast no longer offers stays chosen.
    void open(const std::vector<TwinPair>& stored, const ForecastGrid& grid);

    const std::vector<std::string>& possible() const { return possible_; }
    const std::vector<std::string>& chosen() const { return chosen_; }

    // Moves possible item `index` to the end of the chosen list; false (nothing moves) when
    // no such item.
    bool choose(int index);
    // Moves chosen item `index` back to its ordered place among the possible pairs.
    bool giveBack(int index);
    // Empties the chosen list and offers again every pair of the forecast.
    void clear(const ForecastGrid& grid);

    // The chosen texts read back as pairs, in list order.
    std::vector<TwinPair> chosenPairs() const;

  private:
    void offerAll(const ForecastGrid& grid);

    std::vector<std::string> possible_;
    std::vector<std::string> chosen_;
};

}  // namespace galopex

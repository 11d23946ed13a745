#pragma once

#include <cstdint>
#include <vector>

namespace galopex {

class WorkMeter;

// How many bets of a list show each combination of horses on one set of positions, looked up by
// the combination's address (a mixed-radix number over the list's horses at those positions).
// A table with few possible addresses is a plain array; a larger one keeps only the addresses
// that occur, sorted, so a list spread over many horses never needs a huge array.
class MarginalTable {
  public:
    // Units of work fill() reports per bet, whatever kind of table it makes.
    static constexpr int64_t kUnitsPerBet = 7;

    // Counts `addresses` (one per bet, each below `cells`); `scratch` is room for a copy of
    // them. Reports kUnitsPerBet units per bet to `meter`; false when it saw the stop request,
    // and the table is then unusable.
    bool fill(std::vector<uint32_t>& addresses, std::vector<uint32_t>& scratch, int64_t cells,
              int64_t denseLimit, WorkMeter& meter);

    int32_t at(int64_t address) const;

  private:
    bool countDense(const std::vector<uint32_t>& addresses, int64_t cells, WorkMeter& meter);
    bool countSorted(const std::vector<uint32_t>& sorted, WorkMeter& meter);

    bool dense_ = true;
    std::vector<int32_t> counts_;  // by address when dense, else by entry of `keys_`
    std::vector<uint32_t> keys_;
};

}  // namespace galopex

#pragma once

#include <cstdint>
#include <vector>

namespace galopex {

// How many bets of a list show each combination of horses on one set of positions, looked up by
// the combination's address (a mixed-radix number over the list's horses at those positions).
// A table with few possible addresses is a plain array; a larger one keeps only the addresses
// that occur, sorted, so a list spread over many horses never needs a huge array.
class MarginalTable {
  public:
    MarginalTable() = default;
    // `addresses` holds one address per bet, each below `cells`.
    MarginalTable(std::vector<int64_t> addresses, int64_t cells, int64_t denseLimit);

    int32_t at(int64_t address) const;

  private:
    bool dense_ = true;
    std::vector<int32_t> counts_;  // by address when dense, else by entry of `keys_`
    std::vector<int64_t> keys_;
};

}  // namespace galopex

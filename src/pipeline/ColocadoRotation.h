#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace galopex {

class ForecastGrid;

// Hands out the marked colocado horses over result rows in turn: each row gets the next horse
// that differs from its race 5 winner, the turn carrying over from row to row. A row whose
// winner equals every colocado horse keeps the horse it was first given.
class ColocadoRotation {
  public:
    explicit ColocadoRotation(const ForecastGrid& grid);

    bool empty() const { return horses_.empty(); }
    // Sets position 6 of `bet`; rows must come in result order.
    void give(uint8_t* bet);

  private:
    std::vector<uint8_t> horses_;
    size_t next_ = 0;
};

}  // namespace galopex

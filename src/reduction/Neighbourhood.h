#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "reduction/BallWalk.h"
#include "reduction/DevelopmentShape.h"

namespace galopex {

// The cells near a cell, for a covering search: either the bets of a development within a
// radius (walked in the engine's ball order), or, in a finite group given by its addition
// table, the centre plus each of a symmetric set of moves. In both, a cell lies near a centre
// exactly when the centre lies near the cell.
class Neighbourhood {
  public:
    Neighbourhood(const DevelopmentShape& shape, int radius);
    // `moves` holds 0 and is closed under negation; `sums` is the |G| × |G| addition table.
    Neighbourhood(int groupSize, std::vector<int> moves, std::vector<uint16_t> sums);

    int64_t cells() const { return cells_; }
    // Cells near any one cell, the centre included.
    int64_t size() const { return size_; }

    template <typename Visit>
    void walk(uint32_t centre, Visit&& visit) const {
        if (ball_) {
            std::array<uint8_t, kPositions> bet{};
            shape_->decode(centre, bet.data());
            ball_->walk(bet.data(), [&](int64_t a) { visit(static_cast<uint32_t>(a)); });
            return;
        }
        const uint16_t* row =
            sums_.data() + static_cast<size_t>(centre) * static_cast<size_t>(cells_);
        for (int m : moves_) visit(static_cast<uint32_t>(row[m]));
    }

  private:
    const DevelopmentShape* shape_ = nullptr;
    std::optional<BallWalk> ball_;
    std::vector<int> moves_;
    std::vector<uint16_t> sums_;
    int64_t cells_ = 0;
    int64_t size_ = 1;
};

}  // namespace galopex

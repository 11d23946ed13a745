#pragma once

#include <cstdint>
#include <vector>

#include "core/AppState.h"
#include "core/Development.h"

namespace galopex {

class Session;

// The two universes of the guarantees window (optTipoGarantias 0 and 1).
enum class UniverseKind { Total, Conditioned };

// The results a guarantees calculation runs over: the development of the forecast, or the part
// of it that the calculation would keep after conditioning (with the base taken from a file,
// only the imported bets among it). Produced slice by slice in development order, so that a
// development of 64 million bets never lies whole in memory.
class GuaranteeUniverse {
  public:
    // `conditions` make the conditioned universe: those the last calculation applied, or a
    // base's own where no calculation was made.
    GuaranteeUniverse(const Session& session, UniverseKind kind, const ConditionSet& conditions);

    // Bets of the whole development, results or not.
    int64_t developedCount() const { return developmentSize(selection_); }

    // Develops the next slice, and conditions it for the conditioned universe. Returns false
    // once the development is exhausted.
    bool nextSlice();
    int64_t sliceRows() const { return slice_.totalDev; }
    const uint8_t* row(int64_t k) const { return slice_.bets.row(k); }
    bool isResult(int64_t k) const { return slice_.passFlags.passes(k); }

  private:
    void markImported(const AppState& state);

    bool reduceColocado_;
    bool conditioned_;
    HorseSelection selection_;
    std::vector<bool> imported_;  // by development address; empty when every bet may pass
    AppState slice_;              // the slice as the conditioning reads it, with the conditions
    size_t next1_ = 0;            // next horses of positions 1 and 2
    size_t next2_ = 0;
    int64_t sliceStart_ = 0;  // development address of the slice's first row
};

}  // namespace galopex

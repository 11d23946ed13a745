#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "conditions/Conditioning.h"
#include "core/BetList.h"
#include "core/Development.h"
#include "core/ReductionOptions.h"
#include "pipeline/ColocadoRotation.h"

namespace galopex {

class Notifier;
class Progress;
class Session;

// The final bets of a calculation from scratch that reduces nothing, made in order a block at a
// time and never held whole: the forecast is walked bet by bet, each bet judged by the
// conditions and, when the colocado is not reduced, given its colocado horse as it passes. The
// bets and counters are those the whole calculation would leave, without any of its lists.
class DirectBets {
  public:
    // True for the runs it makes: a base from scratch, "Al directo" at 100 %.
    static bool suits(const Session& session, const ReductionSettings& settings);

    // Starts the run of a prepared calculation (the options corrected, the colocado settled).
    DirectBets(Session& session, Progress& progress);

    // Fills rows 1.. of `block` with the next final bets and returns how many; 0 once every bet
    // has been walked. The block needs room for at least 20 rows.
    int64_t next(BetList& block);
    // After the last block: sets the counters the calculation shows. Returns false after the
    // message that no bet passed.
    bool finish(Notifier& notifier);

    int64_t passed() const { return passed_; }

  private:
    // Prefixes of positions 1..5 walked between two looks at the stop (at most 20 bets each).
    static constexpr int64_t kPrefixesBetweenLooks = 4096;

    void advance();

    Session& session_;
    Progress& progress_;
    HorseSelection selection_;
    Conditioning conditioning_;
    std::optional<ColocadoRotation> rotation_;
    std::array<size_t, kPositions + 1> at_{};  // index into selection_ of positions 1..5
    bool done_ = false;
    int64_t walked_ = 0;
    int64_t passed_ = 0;
    std::array<int32_t, 5> eliminated_{};  // by Verdict
};

}  // namespace galopex

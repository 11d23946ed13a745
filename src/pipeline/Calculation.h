#pragma once

#include <cstdint>
#include <optional>

#include "core/ForwardingProgress.h"
#include "core/ReductionOptions.h"
#include "core/Session.h"
#include "odds/RaceChances.h"

namespace galopex {

class Notifier;
class Progress;

// The whole calculation behind "&CALCULAR": develop the forecast (or the imported bets),
// condition it, reduce it unless no reduction is asked for, turn the result back into horse
// numbers and hand out the colocado horses when the colocado is not reduced.
class Calculation {
  public:
    Calculation(Session& session, Progress& progress, Notifier& notifier)
        : session_(session), state_(session.state()), progress_(progress), notifier_(notifier) {}

    // Returns true when the calculation ran to its end (a stop still counts: the best list so
    // far is the result, or no result when the stop came before the conditioned list was whole,
    // or during "Al directo"'s copy). False after a message that ended it, or a No to the
    // question.
    bool run() {
        std::optional<ReductionSettings> settings = prepare();
        return settings && execute(*settings);
    }

    // What comes before any work: the checks, the corrections of the option texts and the
    // colocado question. The window runs it on its own thread, so the question is asked and the
    // options are corrected there. Returns the settings to run with, or nothing (after a
    // message or a No; the options are then left as they were).
    std::optional<ReductionSettings> prepare();
    // Everything after the question, with the settings prepare() gave; it touches no option and
    // asks nothing, it only reports errors, so it may run on a worker with another notifier.
    bool execute(const ReductionSettings& settings);

    int64_t cycles() const { return cycles_; }

  private:
    // Each of these returns false when a stop cut it short.
    bool developFromScratch();
    bool developFromFile();
    bool condition();
    bool fillConditionedBets(int32_t n, bool withScanOrder);
    void reduce(const ReductionSettings& settings);
    // Shortens the cycles' best list of `count` bets (horse indices) for the seconds of the
    // settings; returns the rows of finalBets now.
    int32_t shorten(const ReductionSettings& settings, int32_t count);
    // Replaces the list of `count` bets (horse numbers) by at most C conditioned bets with the
    // highest chance of the prize the reduction type aims at; returns the rows of finalBets now.
    int32_t spendBudget(const RaceChances& chances, const ReductionSettings& settings,
                        int32_t count);
    void spendBudgetUnreduced(const ReductionSettings& settings);
    bool copyUnreduced(int32_t n);
    // Ends a run stopped before it had a list: no result. `conditioned`: the conditioning had
    // ended, so its counts stand.
    bool stopWithoutResult(bool conditioned);
    void toHorseNumbers(BetList& list, int64_t count) const;
    void handOutColocado();
    void finish();

    Session& session_;
    AppState& state_;
    Progress& progress_;
    // What the phases before the cycles report to and read the stop from.
    AskedStopProgress beforeCycles_{progress_};
    Notifier& notifier_;
    int64_t cycles_ = 0;
};

}  // namespace galopex

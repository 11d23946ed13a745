#include "pipeline/DirectBets.h"

#include <cstring>

#include "core/Notifier.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "odds/BudgetOptimizer.h"
#include "pipeline/CalculationMessages.h"
#include "pipeline/ScratchDevelopment.h"

namespace galopex {

bool DirectBets::suits(const Session& session, const ReductionSettings& settings) {
    // With win estimates "Nº Columnas" picks among the bets: they are no longer all written.
    return session.baseSource == 0 && settings.radius == 0 && settings.percentage >= 100 &&
           !budgetChances(settings, session.state().winEstimates);
}

DirectBets::DirectBets(Session& session, Progress& progress)
    : session_(session),
      progress_(progress),
      selection_(startScratchDevelopment(session)),
      conditioning_(session.state().conditions, session.reduceColocado) {
    if (!session.reduceColocado) {
        rotation_.emplace(session.grid);
        if (rotation_->empty()) rotation_.reset();
    }
    done_ = session.state().totalDev == 0;
    session.cyclesText = "0";
    // Development and conditioning go together here: the bar shows them as conditioning.
    progress_.setPhase(kConditioning);
    progress_.setPercent(0);
}

int64_t DirectBets::next(BetList& block) {
    const std::vector<uint8_t>& colocados = selection_[kColocado];
    const int64_t room = block.capacity();
    int64_t rows = 0;
    uint8_t bet[kPositions];
    // With no filter on, the one rule left is tested here, without the conditions' tables.
    const bool onlySameHorse = conditioning_.onlySameHorse();
    const bool sameHorseFalls = session_.reduceColocado;
    int64_t prefixes = 0;
    while (!done_ && rows + static_cast<int64_t>(colocados.size()) <= room) {
        // A stop ends the block early, though never an empty one: that would mean the walk is
        // over. The writer sees the stop after this block and keeps no file.
        if (++prefixes % kPrefixesBetweenLooks == 0 && rows > 0 && progress_.stopRequested()) break;
        for (int p = 1; p < kPositions; ++p) bet[p - 1] = selection_[p][at_[p]];
        for (uint8_t h6 : colocados) {
            bet[kColocado - 1] = h6;
            const Verdict verdict = !onlySameHorse ? conditioning_.judge(bet)
                                    : sameHorseFalls && h6 == bet[kRace5Winner - 1]
                                        ? Verdict::SameHorse
                                        : Verdict::Passes;
            if (verdict != Verdict::Passes) {
                ++eliminated_[static_cast<size_t>(verdict)];
                continue;
            }
            uint8_t* out = block.row(++rows);
            std::memcpy(out, bet, kPositions);
            if (rotation_) rotation_->give(out);
        }
        walked_ += static_cast<int64_t>(colocados.size());
        advance();
    }
    passed_ += rows;
    const int64_t total = session_.state().totalDev;
    progress_.setPercent(total > 0 ? static_cast<int>(walked_ * 100 / total) : 100);
    return rows;
}

// The next prefix of positions 1..5 in development order, position 5 fastest.
void DirectBets::advance() {
    for (int p = kPositions - 1; p >= 1; --p) {
        if (++at_[p] < selection_[p].size()) return;
        at_[p] = 0;
    }
    done_ = true;
}

bool DirectBets::finish(Notifier& notifier) {
    AppState& state = session_.state();
    state.groupsDiscarded = eliminated_[static_cast<size_t>(Verdict::Groups)];
    state.twinsDiscarded = eliminated_[static_cast<size_t>(Verdict::Twins)];
    state.ratingsDiscarded = eliminated_[static_cast<size_t>(Verdict::Ratings)];
    state.conditionedCount = static_cast<int32_t>(passed_);
    progress_.setConditioned(state.conditionedCount);
    session_.reductionShown = state.conditionedCount;
    progress_.setPercent(0);
    if (passed_ > 0) return true;
    notifier.error(kAllEliminatedMessage);
    return false;
}

}  // namespace galopex

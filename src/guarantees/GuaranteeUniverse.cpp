#include "guarantees/GuaranteeUniverse.h"

#include <algorithm>

#include "conditions/Conditioning.h"
#include "core/Session.h"

namespace galopex {

namespace {

// As the calculation takes it: the colocado is developed when it is reduced, when it has a
// single horse, or when the base comes from a file; otherwise every bet carries horse 1 there.
bool colocadoDeveloped(const Session& session) {
    return session.baseSource != 0 || session.options.reduceColocadoChecked ||
           session.grid.markedCount(kColocado) == 1;
}

}  // namespace

GuaranteeUniverse::GuaranteeUniverse(const Session& session, UniverseKind kind,
                                     const ConditionSet& conditions)
    : reduceColocado_(colocadoDeveloped(session)),
      conditioned_(kind == UniverseKind::Conditioned),
      selection_(forecastSelection(session.grid, reduceColocado_)) {
    if (!conditioned_) return;
    slice_.conditions = conditions;
    if (session.baseSource != 0) markImported(session.state());
}

void GuaranteeUniverse::markImported(const AppState& state) {
    imported_.assign(static_cast<size_t>(developedCount()), false);
    const int64_t count = std::min<int64_t>(state.importedCount, state.importedBets.capacity());
    for (int64_t k = 1; k <= count; ++k) {
        int64_t address = 0;
        bool developed = true;
        for (int p = 1; p <= kPositions && developed; ++p) {
            const std::vector<uint8_t>& horses = selection_[p];
            auto it = std::find(horses.begin(), horses.end(), state.importedBets.at(k, p));
            developed = it != horses.end();
            address = address * static_cast<int64_t>(horses.size()) + (it - horses.begin());
        }
        if (developed) imported_[static_cast<size_t>(address)] = true;
    }
}

bool GuaranteeUniverse::nextSlice() {
    if (developedCount() == 0 || next1_ >= selection_[1].size()) return false;
    sliceStart_ += slice_.totalDev;
    // One horse of position 1 and one of position 2 per slice: at most 20^4 bets.
    HorseSelection part = selection_;
    part[1] = {selection_[1][next1_]};
    part[2] = {selection_[2][next2_]};
    if (++next2_ == selection_[2].size()) {
        next2_ = 0;
        ++next1_;
    }
    slice_.totalDev = static_cast<int32_t>(developmentSize(part));
    developForecast(part, slice_.bets);
    slice_.passFlags.assign(static_cast<size_t>(slice_.totalDev) + 1, 0);
    if (!imported_.empty())
        for (int64_t k = 1; k <= slice_.totalDev; ++k)
            if (!imported_[static_cast<size_t>(sliceStart_ + k - 1)]) slice_.passFlags.discard(k);
    if (conditioned_) conditionBets(slice_, reduceColocado_);
    return true;
}

}  // namespace galopex

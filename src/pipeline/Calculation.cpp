#include "pipeline/Calculation.h"

#include <algorithm>
#include <new>
#include <thread>

#include "conditions/Conditioning.h"
#include "core/Development.h"
#include "core/Notifier.h"
#include "core/Progress.h"
#include "core/TimedProgress.h"
#include "core/WorkMeter.h"
#include "odds/BudgetOptimizer.h"
#include "pipeline/CalculationMessages.h"
#include "pipeline/ColocadoRotation.h"
#include "pipeline/ScratchDevelopment.h"
#include "reduction/ListShortening.h"
#include "reduction/ReductionRun.h"

namespace galopex {

namespace {

const char* const kNothingToDevelop = "ERROR: Apuestas del sistema TOTAL igual a 0.";
const char* const kColocadoQuestion =
    "El colocado tiene más de un pronóstico y ha elegido reducirlo también,\r\n"
    "¿ Desea continuar de todas formas ?";
const char* const kNoMemory =
    "ERROR: No hay memoria suficiente para calcular esta combinación. Reduzca el pronóstico.";

const char* const kListing = "Preparando las apuestas";
const char* const kCopying = "Copiando las apuestas";
const char* const kReducing = "Reduciendo";
const char* const kShortening = "Optimizando";
const char* const kHandingOut = "Repartiendo el colocado";

}  // namespace

std::optional<ReductionSettings> Calculation::prepare() {
    if (state_.totalDev == 0 && state_.importedCount == 0) {
        notifier_.error(kNothingToDevelop);
        return std::nullopt;
    }
    session_.reduceColocado = session_.options.reduceColocadoChecked;
    const int m6 = session_.grid.markedCount(kColocado);
    if (m6 == 1) session_.reduceColocado = true;
    ReductionOptions corrected = session_.options;
    const ReductionSettings settings = correctReductionOptions(corrected);
    if (settings.radius > 0 && session_.reduceColocado && m6 > 1 &&
        !notifier_.ask(kColocadoQuestion))
        return std::nullopt;
    session_.options = corrected;
    return settings;
}

bool Calculation::execute(const ReductionSettings& settings) {
    progress_.setPhase(kDeveloping);
    progress_.setLowerBound(0);
    cycles_ = 0;
    session_.cyclesText = "0";
    session_.lowerBoundShown = 0;
    state_.appliedConditions = state_.conditions;
    try {
        const bool developed = session_.baseSource == 0 ? developFromScratch() : developFromFile();
        if (!developed) return stopWithoutResult(false);
        const auto conditioned = static_cast<int32_t>(state_.passFlags.passingBets());
        state_.conditionedCount = conditioned;
        progress_.setConditioned(conditioned);
        if (conditioned == 0) {
            notifier_.error(kAllEliminatedMessage);
            session_.reductionShown = 0;
            if (session_.baseSource != 0) state_.bets.release();
            finish();
            return false;
        }
        const bool reducing = settings.percentage < 100 || settings.radius > 0;
        if (!fillConditionedBets(conditioned, reducing)) return stopWithoutResult(true);
        if (reducing)
            reduce(settings);
        else if (!copyUnreduced(conditioned))
            return stopWithoutResult(true);
        else
            spendBudgetUnreduced(settings);
        if (!session_.reduceColocado && session_.reductionShown > 0) handOutColocado();
    } catch (const std::bad_alloc&) {
        // A forecast too large for this machine: say so and leave no half-made lists behind.
        state_.releaseLists();
        state_.importedCount = 0;
        state_.conditionedCount = 0;
        session_.reductionShown = 0;
        notifier_.error(kNoMemory);
        finish();
        return false;
    }
    finish();
    return true;
}

bool Calculation::developFromScratch() {
    const HorseSelection selection = startScratchDevelopment(session_);
    if (!developForecast(selection, state_.bets, beforeCycles_)) return false;
    state_.resetPassFlags(state_.totalDev);
    return condition();
}

bool Calculation::condition() {
    progress_.setPhase(kConditioning);
    conditionBets(state_, session_.reduceColocado, &beforeCycles_);
    // A stop cuts the conditioning short, or comes just after it: either way it ends the run.
    return !beforeCycles_.stopRequested();
}

bool Calculation::stopWithoutResult(bool conditioned) {
    // As a reduction stopped before its first cycle: no result. The half-made lists go; what the
    // user typed (the forecast, the conditions, the imported bets) stays for the next run.
    state_.releaseCalculationLists();
    state_.finalBets.release();
    session_.reductionShown = 0;
    if (!conditioned) {
        state_.conditionedCount = 0;
        state_.groupsDiscarded = state_.twinsDiscarded = state_.ratingsDiscarded = 0;
    }
    finish();
    return true;
}

bool Calculation::developFromFile() {
    session_.reduceColocado = true;
    session_.reductionShown = state_.importedCount;
    HorseTables& tables = state_.horseTables;
    tables.buildIndexTables();
    HorseSelection selection;
    for (int p = 1; p <= kPositions; ++p)
        for (int i = 1; i <= tables.count(p); ++i) selection[p].push_back(tables.horseOf(i, p));
    state_.totalDev = static_cast<int32_t>(developmentSize(selection));
    if (!developForecast(selection, state_.bets, beforeCycles_)) return false;
    state_.passFlags.assign(static_cast<size_t>(state_.totalDev) + 1, 1);
    state_.passFlags.pass(0);
    state_.importedIndices.allocate(state_.importedCount);
    // Read only: the final list may still share these rows, and reading must not copy them.
    const BetList& imported = state_.importedBets;
    // Placing the imported bets is part of the development: the bar starts it again.
    WorkMeter meter(beforeCycles_, state_.importedCount);
    for (int32_t k = 1; k <= state_.importedCount; ++k) {
        if (meter.advance()) return false;
        int64_t ordinal = 0;
        bool known = true;
        for (int p = 1; p <= kPositions; ++p) {
            uint8_t index = tables.indexOf(imported.at(k, p), p);
            state_.importedIndices.at(k, p) = index;
            known = known && index > 0;
            if (tables.count(p) > 1) ordinal = ordinal * tables.count(p) + (index - 1);
        }
        if (known) state_.passFlags.pass(ordinal + 1);
    }
    return condition();
}

bool Calculation::fillConditionedBets(int32_t n, bool withScanOrder) {
    const HorseTables& tables = state_.horseTables;
    state_.conditionedBets.allocate(n);
    // The reduction's scan order starts as the rows in order; written here, in the same pass,
    // rather than zero-filled and numbered after it (two sweeps of a quarter gigabyte on every
    // horse, with no bar and no stop).
    state_.scanOrder.clear();
    if (withScanOrder) {
        state_.scanOrder.reserve(static_cast<size_t>(n) + 1);
        state_.scanOrder.push_back(0);
    }
    progress_.setPhase(kListing);
    WorkMeter meter(beforeCycles_, state_.totalDev);
    int32_t row = 0;
    for (int64_t k = 1; k <= state_.totalDev; ++k) {
        if (meter.advance()) return false;
        if (!state_.passFlags.passes(k)) continue;
        const uint8_t* bet = state_.bets.row(k);
        uint8_t* out = state_.conditionedBets.row(++row);
        for (int p = 1; p <= kPositions; ++p) out[p - 1] = tables.indexOf(bet[p - 1], p);
        if (withScanOrder) state_.scanOrder.push_back(row);
    }
    meter.complete();
    state_.conditionedCount = n;
    return true;
}

void Calculation::reduce(const ReductionSettings& settings) {
    const HorseTables& tables = state_.horseTables;
    for (int p = 1; p <= kPositions; ++p)
        state_.horsesPerPosition[p] = static_cast<uint8_t>(tables.count(p));
    const int32_t n = state_.conditionedCount;
    session_.cyclesText = "Analizando ...";
    progress_.setPhase(kReducing);
    ReductionRun run(state_, settings, n / 8, progress_);
    ReductionOutcome outcome = run.run();
    cycles_ = outcome.cycles;
    session_.cyclesText = std::to_string(cycles_);
    if (cycles_ > 0) {
        int32_t count = outcome.bestCount;
        // With win estimates, "Nº Columnas" spends its bets on the likeliest prizes instead.
        const std::optional<RaceChances> chances = budgetChances(settings, state_.winEstimates);
        if (settings.optimize && settings.radius > 0 && !chances) count = shorten(settings, count);
        toHorseNumbers(state_.finalBets, count);
        toHorseNumbers(state_.conditionedBets, n);
        if (chances) count = spendBudget(*chances, settings, count);
        session_.reductionShown = count;
    } else {
        session_.reductionShown = 0;
    }
}

int32_t Calculation::shorten(const ReductionSettings& settings, int32_t count) {
    // The search keeps its own counter per cell: the cycles' scan order goes first (their
    // coverage tables went with the run).
    std::vector<int32_t>().swap(state_.scanOrder);
    const DevelopmentShape shape(state_.horsesPerPosition);
    const ShorteningTables tables{shape, state_.passFlags, state_.conditionedBets,
                                  state_.conditionedCount};
    // Whatever ended the cycles (their rule, "Detener", a limit of the command line), the
    // shortening gets its own budget; a stop from now on ends it with the best list so far.
    progress_.startPhase();
    progress_.setPhase(kShortening);
    ShorteningLimits limits;
    limits.cpuSeconds = settings.optimizeSeconds;
    limits.maxSteps = settings.optimizeSteps;
    limits.threads = settings.optimizeThreads > 0
                         ? settings.optimizeThreads
                         : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const BetList cyclesList = state_.finalBets;
    try {
        const ShorteningOutcome outcome =
            ListShortening(tables, settings).run(state_.finalBets, count, progress_, limits);
        session_.lowerBoundShown = outcome.lowerBound;
        return outcome.count;
    } catch (const std::bad_alloc&) {
        // Too little memory to search: the cycles' list stands.
        state_.finalBets = cyclesList;
        progress_.setBestCount(count);
        progress_.setLowerBound(0);
        return count;
    }
}

int32_t Calculation::spendBudget(const RaceChances& chances, const ReductionSettings& settings,
                                 int32_t count) {
    progress_.startPhase();
    TimedProgress timed(progress_, settings.optimizeSeconds);
    BudgetOptimizer optimizer(chances, budgetTarget(settings.radius, session_.reduceColocado));
    return optimizer
        .run(state_.finalBets, count, settings.columns, state_.conditionedBets,
             state_.conditionedCount, timed)
        .count;
}

// "Al directo" with "Nº Columnas", "Optimizar" and win estimates: nothing to reduce, but the
// columns go to the likeliest whole results, taken from every conditioned bet.
void Calculation::spendBudgetUnreduced(const ReductionSettings& settings) {
    const std::optional<RaceChances> chances = budgetChances(settings, state_.winEstimates);
    if (!chances) return;
    toHorseNumbers(state_.conditionedBets, state_.conditionedCount);
    session_.reductionShown = spendBudget(*chances, settings, session_.reductionShown);
}

bool Calculation::copyUnreduced(int32_t n) {
    state_.finalBets.allocate(n);
    const HorseTables& tables = state_.horseTables;
    // The copy is the list's last making: a stop here leaves no result, as in the listing.
    progress_.setPhase(kCopying);
    WorkMeter meter(beforeCycles_, n);
    for (int64_t k = 1; k <= n; ++k) {
        if (meter.advance()) return false;
        const uint8_t* in = state_.conditionedBets.row(k);
        uint8_t* out = state_.finalBets.row(k);
        for (int p = 1; p <= kPositions; ++p) out[p - 1] = tables.horseOf(in[p - 1], p);
    }
    meter.complete();
    session_.reductionShown = n;
    return true;
}

void Calculation::toHorseNumbers(BetList& list, int64_t count) const {
    const HorseTables& tables = state_.horseTables;
    for (int64_t k = 1; k <= count; ++k) {
        uint8_t* bet = list.row(k);
        for (int p = 1; p <= kPositions; ++p) bet[p - 1] = tables.horseOf(bet[p - 1], p);
    }
}

void Calculation::handOutColocado() {
    ColocadoRotation rotation(session_.grid);
    if (rotation.empty()) return;
    progress_.setPhase(kHandingOut);
    // Never cut short: a list half handed out is no result, and the list is at most 20^5 rows
    // (the colocado is not developed), a few milliseconds of work.
    WorkMeter meter(progress_, session_.reductionShown);
    for (int32_t k = 1; k <= session_.reductionShown; ++k) {
        meter.advance();
        rotation.give(state_.finalBets.row(k));
    }
    meter.complete();
}

void Calculation::finish() {
    std::vector<int32_t>().swap(state_.scanOrder);
    progress_.setPhase("");  // the bar empty, no phase under way
    progress_.requestStop();
}

}  // namespace galopex

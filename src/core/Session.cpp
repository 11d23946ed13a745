/*
 * Edits the forecast grid and keeps the shown counters and AppState in step with it. Each edit
 * zeroes the counters, changes marks and per-position counts, then recomputes totalDev as the
 * product of the six counts. The colocado count follows the reduce-colocado check box, not its
 * marks alone. Switching the base source or entering own systems asks the Notifier before
 * discarding a conditioned combination, and changes nothing on No.
 */
#include "core/Session.h"

#include <limits>

#include "core/FinalListCheck.h"
#include "core/Notifier.h"

namespace galopex {

void Session::startAfresh() {
    state_.resetWinningColumn();
    clearGrid();
    state_.resetConditions();
    reduceColocado = options.reduceColocadoChecked;
    state_.baseSaved = true;
}

void Session::resetCounters() {
    state_.totalDev = 0;
    state_.importedCount = 0;
    state_.conditionedCount = 0;
    reductionShown = 0;
    lowerBoundShown = 0;
}

void Session::recomputeTotal() {
    int64_t product = grid.countProduct();
    // 20^6 is the largest product of the grid; anything wider comes from a damaged count.
    if (product > std::numeric_limits<int32_t>::max()) product = 0;
    state_.totalDev = static_cast<int32_t>(product);
}

// By the check box, as the calculation will develop it: the effective flag of an earlier
// run (on for a single colocado horse) must not change what an edit shows.
void Session::countColocado() {
    // With the check box off and three colocado horses marked, the count becomes 1, so the total
    // develops one colocado per bet; with the box on, or with a single horse marked, the count
    // equals the marks.
    int marked = grid.markedCount(kColocado);
    grid.setCount(kColocado, (!options.reduceColocadoChecked && marked > 1) ? 1 : marked);
}

void Session::clickCell(int p, int h) {
    resetCounters();
    if (grid.isMarked(p, h)) {
        grid.unmark(p, h);
        // The colocado count is not stepped here: countColocado below sets it from the marks and
        // the check box.
        if (p != kColocado) grid.setCount(p, grid.count(p) - 1);
    } else {
        grid.mark(p, h);
        if (p != kColocado) grid.setCount(p, grid.count(p) + 1);
    }
    if (p == kColocado) countColocado();
    recomputeTotal();
    state_.baseSaved = false;
}

void Session::selectAll() {
    resetCounters();
    for (int p = 1; p <= kPositions; ++p) {
        for (int h = 1; h <= kHorses; ++h) grid.mark(p, h);
        grid.setCount(p, kHorses);
    }
    // Every cell is marked at this point, so 20 colocado marks become a count of 1 when the
    // colocado is not reduced.
    if (!options.reduceColocadoChecked) grid.setCount(kColocado, 1);
    recomputeTotal();
    state_.baseSaved = false;
}

void Session::clearAll() {
    clearGrid();
    resetCounters();
    state_.baseSaved = false;
}

void Session::setReduceColocadoChecked(bool on) {
    // Setting the value already in force must not zero the counters.
    if (options.reduceColocadoChecked == on) return;
    options.reduceColocadoChecked = on;
    resetCounters();
    reduceColocado = on;
    if (on)
        grid.setCount(kColocado, grid.markedCount(kColocado));
    else if (grid.count(kColocado) > 1)
        grid.setCount(kColocado, 1);
    recomputeTotal();
}

void Session::followColocadoCheck() {
    reduceColocado = options.reduceColocadoChecked;
    countColocado();
    recomputeTotal();
}

bool Session::switchBaseSource(int index, Notifier& notifier) {
    // Choosing the source already in force keeps the combination and its counters.
    if (index == baseSource) return true;
    if (state_.conditionedCount > 0 &&
        !notifier.ask("Ha habido cambios en su combinación y estos se perderán si cambia el "
                      "tipo de Base,\r\n¿ Desea cambiar de todas formas ?"))
        return false;
    baseSource = index;
    clearGrid();
    resetCounters();
    state_.resetConditions();
    state_.resetWinningColumn();
    state_.baseSaved = true;
    asciiFileName.clear();
    state_.importedBets.release();
    baseFileName = "Sin guardar.xml";
    cyclesText = "0";
    // A base read from a file reduces the colocado; on the just-cleared grid this only rewrites
    // the colocado count and leaves a total of 0.
    if (index == 1) setReduceColocadoChecked(true);
    return true;
}

std::string Session::handOverFinalList() {
    // Nothing becomes finalCount when finalListProblem reports a problem with these two counts.
    if (std::string problem = finalListProblem(state_.totalDev, reductionShown); !problem.empty())
        return problem;
    state_.finalCount = reductionShown;
    return {};
}

bool Session::enterOwnSystems(Notifier& notifier) {
    if (state_.conditionedCount > 0 &&
        !notifier.ask("Ha habido cambios en su pronóstico y estos se perderán si decide entrar "
                      "en la sección Sistemas Propios, ¿ desea continuar de todas formas ?"))
        return false;
    clearGrid();
    resetCounters();
    state_.resetConditions();
    cyclesText = "0";
    asciiFileName.clear();
    baseFileName.clear();
    return true;
}

void Session::setWinEstimates(const WinEstimates& estimates) {
    // An identical set of estimates leaves baseSaved untouched, so closing does not ask about
    // saving.
    if (estimates == state_.winEstimates) return;
    state_.winEstimates = estimates;
    markUnsaved();
}

void Session::leaveOwnSystems() {
    state_.finalBets.release();
    state_.finalCount = 0;
    state_.importedBets.release();
    state_.importedIndices.release();
}

}  // namespace galopex

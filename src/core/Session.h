#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/AppState.h"
#include "core/ForecastGrid.h"
#include "core/ReductionOptions.h"

namespace galopex {

class Notifier;

// One user's work on a combination: the program-wide AppState, the forecast grid, the
// reduction options, the base source and file names, and the counters the program shows. The
// forecast-editing operations live here; the calculation, the base files, the import, the
// command line and the windows all work on one session.
class Session {
  public:
    explicit Session(AppState& state) : state_(state) {}

    AppState& state() { return state_; }
    const AppState& state() const { return state_; }

    ForecastGrid grid;
    ReductionOptions options;
    // Selected list index (horse − 1) of each cboColumnaGanadora, positions 1..6. Kept apart
    // from AppState::winningColumn: choosing in the lists changes only what a saved base holds.
    std::array<int, 7> winningColumnLists{0, 0, 0, 0, 0, 0, 1};
    int baseSource = 0;  // optBase: 0 "Base desde cero ....", 1 "Base desde fichero"
    std::string baseFileName = "Sin guardar.xml";  // txtFicheroBASE
    std::string asciiFileName;                     // txtFicheroASCII

    // Counters besides those of AppState (totalDev, importedCount, conditionedCount: "Ap.
    // Condiciona. :", finalCount). The reduction count is what the last calculation or import
    // left; finalCount takes it only when a list is handed to a checking window.
    int32_t reductionShown = 0;  // "Apu. reducción :"
    // "Mínimo posible :" of the last shortened list: no list with its guarantee is shorter
    // (0: not known, nothing shown).
    int32_t lowerBoundShown = 0;
    std::string cyclesText = "0";  // "NºCiclos :" ("Analizando ..." while the coverage is built)

    // Effective colocado flag of the last calculation or check box click.
    bool reduceColocado = true;

    // The program opens on an empty forecast, the first winning column and no conditions, with
    // nothing to save; the colocado is reduced as its check box stands.
    void startAfresh();

    // Counters reset: totalDev, importedCount, conditionedCount and the reduction count 0.
    void resetCounters();
    // Every cell unmarked, every per-position count 0.
    void clearGrid() { grid.clear(); }
    // totalDev := product of the six per-position counts.
    void recomputeTotal();

    // A user's click on cell (p, h) of the grid.
    void clickCell(int p, int h);
    void selectAll();
    void clearAll();
    // A change of chkReducirColocado (runs only when the value really changes).
    void setReduceColocadoChecked(bool on);
    // After a load: the colocado count and the total follow the check box as it now stands,
    // whatever the window showed before, so they equal what a calculation develops.
    void followColocadoCheck();

    // Switches the base source as the option pair does. Returns false when the user answered
    // No to losing a calculation; nothing changes then.
    bool switchBaseSource(int index, Notifier& notifier);

    // The checks before a window that works on the final list (guarantees, scrutiny, print,
    // analysis). Returns the error to show, or empty text after handing the shown reduction
    // count over as finalCount.
    std::string handOverFinalList();
    // Entering the own systems: asks before losing a calculation (false on No, nothing changes)
    // and then leaves an empty grid, counters and conditions, "0" cycles and no file names.
    bool enterOwnSystems(Notifier& notifier);
    // Leaving the own systems, however: the session keeps no final or imported list of them.
    void leaveOwnSystems();

    // A condition editor changed a condition: its switch is on, whatever it was before.
    void switchOn(FilterSwitch condition) { state_.conditions.setActive(condition, true); }
    // The horse that won position p, as the scrutiny checks it.
    void chooseWinningHorse(int p, int horse) {
        state_.winningColumn[p] = static_cast<uint8_t>(horse);
    }
    // The list index chosen for position p of the winning column, as a saved base keeps it.
    void chooseWinningList(int p, int index) { winningColumnLists[p] = index; }
    // Where the reverse of a coupon starts, as the print window leaves it.
    void keepReverseOffsets(int32_t top, int32_t left) {
        state_.reverseTop = top;
        state_.reverseLeft = left;
    }
    // The bets per prize category of the last scrutiny.
    void keepPrizeCounts(const decltype(AppState::prizeCounts)& counts) {
        state_.prizeCounts = counts;
    }
    // What a condition editor hands back.
    void setGroups(const GroupsFilter& groups) { state_.conditions.groups = groups; }
    void setTwins(const TwinsFilter& twins) { state_.conditions.twins = twins; }
    void setRatings(const RatingsFilter& ratings) { state_.conditions.ratings = ratings; }
    // The player's win estimates; only a real change asks about saving on closing.
    void setWinEstimates(const WinEstimates& estimates);
    // The combination differs from the saved base: closing the program asks about saving.
    void markUnsaved() { state_.baseSaved = false; }

  private:
    void countColocado();
    AppState& state_;
};

}  // namespace galopex

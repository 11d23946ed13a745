#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/AppState.h"
#include "core/ForecastGrid.h"
#include "core/ReductionOptions.h"

namespace galopex {

class Notifier;

// The main window's controls and counters as data, with the forecast-editing operations.
// The window shows this model; the calculation, the base files and the import drive it.
class MainWindowModel {
  public:
    explicit MainWindowModel(AppState& state) : state_(state) {}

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

    // Counters shown by the window besides totalDev and importedCount.
    int32_t conditionedShown = 0;  // "Ap. Condiciona. :"
    int32_t reductionShown = 0;    // "Apu. reducción :"
    std::string cyclesText = "0";  // "NºCiclos :" ("Analizando ..." while the coverage is built)

    // Effective colocado flag of the last calculation or check box click.
    bool reduceColocado = true;

    // Counters reset: every count label "0", totalDev and importedCount 0.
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

  private:
    void countColocado();
    AppState& state_;
};

}  // namespace galopex

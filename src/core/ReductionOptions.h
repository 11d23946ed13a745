#pragma once

#include <cstdint>
#include <string>

namespace galopex {

enum class Reductor { Vesta = 0, Corvix = 1 };
enum class ScanMode { High = 0, Low = 1 };  // "NºAltos" scans downward, "NºBajos" upward

// The reduction options as the user left them (texts unconverted).
struct ReductionOptions {
    int typeIndex = 0;                       // cboTipoReduccion
    int reductorIndex = 1;                   // cboReductor
    int modeIndex = 1;                       // cboModos
    bool byColumns = false;                  // optTipo: option 0 "Nº Columnas" selected
    std::string percentageText = "100";      // txtPorcentaje
    std::string columnsText = "1";           // txtNColumnas
    std::string sectorText = "50";           // txtSECTOR
    bool cyclesOn = true;                    // chkActivarCiclos
    bool reduceColocadoChecked = true;       // chkReducirColocado
    bool optimize = false;                   // chkOptimizar
    std::string optimizeSecondsText = "60";  // txtSegundosOptimizar
    // Searches at once while shortening; 0: one per processor core. Not a control of the
    // window: the command line and the tests choose it.
    int optimizeThreads = 0;
    // Search steps of each search, for a list that is the same on every machine; 0: no limit.
    int64_t optimizeSteps = 0;
};

// The values a calculation runs with, after the corrections of the option texts.
struct ReductionSettings {
    // Positions a kept bet may differ from a covered one: the reduction type's list index
    // ("Al directo" 0 .. "Al 2 (n-3)" 3). Zero with 100 % asks for no reduction.
    int radius = 0;
    Reductor reductor = Reductor::Corvix;
    ScanMode mode = ScanMode::Low;
    bool byColumns = false;
    int32_t percentage = 100;
    int32_t columns = 1;
    int32_t sectors = 50;
    bool cycles = true;
    // Shorten the list the cycles leave, after them, for this many processor seconds of each
    // search (or this many steps when optimizeSteps is set), with optimizeThreads searches at
    // once (0: one per core).
    bool optimize = false;
    double optimizeSeconds = 60;
    int optimizeThreads = 0;
    int64_t optimizeSteps = 0;
};

// The bounds of the shortening time box: a second up to a day.
constexpr int32_t kOptimizeSecondsMin = 1;
constexpr int32_t kOptimizeSecondsMax = 86400;
constexpr int32_t kOptimizeSecondsDefault = 60;

// Corrects the option texts in place (empty or out-of-range values get their defaults, written
// back as the window does) and returns the settings read from them.
ReductionSettings correctReductionOptions(ReductionOptions& options);

// The reduction type captions, by list index.
const char* reductionTypeCaption(int index);
const char* reductorCaption(int index);

}  // namespace galopex

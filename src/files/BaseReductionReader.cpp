/*
 * Reads the REDUCCION section of a base into the model's reduction options. Each child element is
 * matched by its upper-cased name against a table of readers. Each reader takes the element's
 * valor attribute, either as a range-checked index or a 0/1 box state through readNumberIn, or as
 * text kept as written. Elements with other names are passed over. A valor that is absent or out
 * of range leaves that option as it was.
 */
#include "files/BaseReductionReader.h"

#include <string>
#include <string_view>

#include "files/BaseFields.h"

namespace galopex::basefile {

namespace {

// Sets `index` to entry valor of a list of `entries` entries; an entry the list lacks changes
// nothing.
void selectEntry(std::string_view valor, int entries, int& index, std::string_view list,
                 LoadErrorLog& log) {
    // Accepts 0 to entries - 1. With 4 entries, "3" selects the last entry, while "4" is refused
    // and index keeps its value.
    if (std::optional<int> entry = readNumberIn(valor, 0, entries - 1, list, log)) index = *entry;
}

std::optional<bool> checkState(std::string_view valor, std::string_view box, LoadErrorLog& log) {
    // Only 0 or 1 is accepted, and 1 means checked. Any other value gives no state, so the box is
    // left alone.
    std::optional<int> state = readNumberIn(valor, 0, 1, box, log);
    if (!state) return std::nullopt;
    return *state == 1;
}

using OptionReader = void (*)(std::string_view valor, MainWindowModel& model, LoadErrorLog& log);

struct OptionElement {
    std::string_view name;
    OptionReader read;
};

// The three text options are stored as written, with no check here; only the list indexes and box
// states are validated.
const OptionElement kOptionElements[] = {
    {"ALGORITMO",
     [](std::string_view valor, MainWindowModel& model, LoadErrorLog& log) {
         selectEntry(valor, 2, model.options.reductorIndex, "Algoritmo", log);
     }},
    {"TIPO",
     [](std::string_view valor, MainWindowModel& model, LoadErrorLog& log) {
         selectEntry(valor, 4, model.options.typeIndex, "Tipo", log);
     }},
    {"MODO",
     [](std::string_view valor, MainWindowModel& model, LoadErrorLog& log) {
         selectEntry(valor, 2, model.options.modeIndex, "Modo", log);
     }},
    {"PORCENTAJE", [](std::string_view valor, MainWindowModel& model,
                      LoadErrorLog&) { model.options.percentageText = std::string(valor); }},
    {"NCOLUMNAS", [](std::string_view valor, MainWindowModel& model,
                     LoadErrorLog&) { model.options.columnsText = std::string(valor); }},
    {"SECTOR", [](std::string_view valor, MainWindowModel& model,
                  LoadErrorLog&) { model.options.sectorText = std::string(valor); }},
    // Through the check box, so the colocado count follows as after a click.
    {"REDUCIRCOLOCADO",
     [](std::string_view valor, MainWindowModel& model, LoadErrorLog& log) {
         if (std::optional<bool> on = checkState(valor, "ReducirColocado", log))
             model.setReduceColocadoChecked(*on);
     }},
    {"ACTIVARCICLOS",
     [](std::string_view valor, MainWindowModel& model, LoadErrorLog& log) {
         if (std::optional<bool> on = checkState(valor, "ActivarCiclos", log))
             model.options.cyclesOn = *on;
     }},
};

void readOption(const pugi::xml_node& option, MainWindowModel& model, LoadErrorLog& log) {
    std::string name = upperName(option);
    for (const OptionElement& known : kOptionElements) {
        if (name != known.name) continue;
        // A missing valor changes nothing, but the name still counts as matched and the search
        // stops.
        if (std::optional<std::string_view> valor = readAttribute(option, "valor", log))
            known.read(*valor, model, log);
        return;
    }
}

}  // namespace

void readReduction(const pugi::xml_node& section, MainWindowModel& model, LoadErrorLog& log) {
    for (pugi::xml_node option : section.children()) {
        if (!isElement(option)) continue;
        readOption(option, model, log);
        // Called after every element rather than once after the loop, so each option is its own
        // report point.
        log.report("REDUCCION");
    }
}

}  // namespace galopex::basefile

#include <string>
#include <string_view>

#include "files/base/BaseFields.h"
#include "files/base/BaseSections.h"

namespace galopex::basefile {

namespace {

// Sets `index` to entry valor of a list of `entries` entries; an entry the list lacks changes
// nothing.
void selectEntry(std::string_view valor, int entries, int& index, std::string_view list,
                 LoadErrorLog& log) {
    if (std::optional<int> entry = readNumberIn(valor, 0, entries - 1, list, log)) index = *entry;
}

std::optional<bool> checkState(std::string_view valor, std::string_view box, LoadErrorLog& log) {
    std::optional<int> state = readNumberIn(valor, 0, 1, box, log);
    if (!state) return std::nullopt;
    return *state == 1;
}

using OptionReader = void (*)(std::string_view valor, Session& session, LoadErrorLog& log);

struct OptionElement {
    std::string_view name;
    OptionReader read;
};

const OptionElement kOptionElements[] = {
    {"ALGORITMO",
     [](std::string_view valor, Session& session, LoadErrorLog& log) {
         selectEntry(valor, 2, session.options.reductorIndex, "Algoritmo", log);
     }},
    {"TIPO",
     [](std::string_view valor, Session& session, LoadErrorLog& log) {
         selectEntry(valor, 4, session.options.typeIndex, "Tipo", log);
     }},
    {"MODO",
     [](std::string_view valor, Session& session, LoadErrorLog& log) {
         selectEntry(valor, 2, session.options.modeIndex, "Modo", log);
     }},
    {"PORCENTAJE", [](std::string_view valor, Session& session,
                      LoadErrorLog&) { session.options.percentageText = std::string(valor); }},
    {"NCOLUMNAS", [](std::string_view valor, Session& session,
                     LoadErrorLog&) { session.options.columnsText = std::string(valor); }},
    {"SECTOR", [](std::string_view valor, Session& session,
                  LoadErrorLog&) { session.options.sectorText = std::string(valor); }},
    // Through the check box, so the colocado count follows as after a click.
    {"REDUCIRCOLOCADO",
     [](std::string_view valor, Session& session, LoadErrorLog& log) {
         if (std::optional<bool> on = checkState(valor, "ReducirColocado", log))
             session.setReduceColocadoChecked(*on);
     }},
    {"ACTIVARCICLOS",
     [](std::string_view valor, Session& session, LoadErrorLog& log) {
         if (std::optional<bool> on = checkState(valor, "ActivarCiclos", log))
             session.options.cyclesOn = *on;
     }},
};

// The list shortening after the cycles, with its seconds. An empty box is saved as it was
// left; any other value the box would not take is noted and leaves the box as it was.
void readOptimize(const pugi::xml_node& option, Session& session, LoadErrorLog& log) {
    if (std::optional<std::string_view> valor = readAttribute(option, "valor", log))
        if (std::optional<bool> on = checkState(*valor, "Optimizar", log))
            session.options.optimize = *on;
    std::optional<std::string_view> seconds = readAttribute(option, "segundos", log);
    if (!seconds) return;
    if (seconds->empty()) {
        session.options.optimizeSecondsText.clear();
    } else if (std::optional<int> value = readNumberIn(*seconds, kOptimizeSecondsMin,
                                                       kOptimizeSecondsMax, "Optimizar", log)) {
        session.options.optimizeSecondsText = std::to_string(*value);
    }
}

void readOption(const pugi::xml_node& option, Session& session, LoadErrorLog& log) {
    std::string name = upperName(option);
    if (name == "OPTIMIZAR") {
        readOptimize(option, session, log);
        return;
    }
    for (const OptionElement& known : kOptionElements) {
        if (name != known.name) continue;
        if (std::optional<std::string_view> valor = readAttribute(option, "valor", log))
            known.read(*valor, session, log);
        return;
    }
}

}  // namespace

void readReduction(const pugi::xml_node& section, Session& session, LoadErrorLog& log) {
    // Bases written before the shortening existed have no Optimizar: it is off for them.
    session.options.optimize = false;
    for (pugi::xml_node option : section.children()) {
        if (!isElement(option)) continue;
        readOption(option, session, log);
        log.report("REDUCCION");
    }
}

}  // namespace galopex::basefile

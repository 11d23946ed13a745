/*
 * Loads a saved base into a Session. loadBase resets the conditions, the winning column and the
 * win estimates, reads the file's bytes, checks them with isWellFormedBase, and only then parses
 * them with pugixml. readSections walks every grandchild of the top-level nodes, and readSection
 * sends each one, by its upperName, to a section reader. All problems go to one LoadErrorLog,
 * whose text becomes the result's loadErrors and message.
 */
#include "files/base/BaseReader.h"

#include <filesystem>
#include <pugixml.hpp>

#include "files/base/BaseFields.h"
#include "files/base/BaseFileBytes.h"
#include "files/base/BaseLoadErrors.h"
#include "files/base/BaseSections.h"
#include "files/base/BaseWellFormed.h"

namespace galopex {

namespace {

using basefile::LoadErrorLog;
using basefile::readFilters;
using basefile::readForecast;
using basefile::readReduction;
using basefile::readWinningColumn;
using basefile::upperName;

// Unknown section names are ignored. PRONOSTICO is read only on a full load, so a base taken from
// a file keeps its grid.
void readSection(const pugi::xml_node& section, bool fullLoad, Session& session,
                 LoadErrorLog& log) {
    std::string name = upperName(section);
    if (name == "PRONOSTICO") {
        if (fullLoad) readForecast(section, session, log);
    } else if (name == "CABALLOSGANADORES") {
        readWinningColumn(section, session, log);
    } else if (name == "REDUCCION") {
        readReduction(section, session, log);
    } else if (name == "FILTROS") {
        readFilters(section, session.state().conditions, log);
    } else if (name == "PROBABILIDADES") {
        basefile::readWinEstimates(section, session.state().winEstimates, log);
    }
}

// The sections are the grandchildren of the top-level nodes; the names of the two outer
// levels do not matter.
void readSections(const pugi::xml_document& document, bool fullLoad, Session& session,
                  LoadErrorLog& log) {
    // For example <XML><BASE><PRONOSTICO> makes PRONOSTICO a section; elements at other depths are
    // never read.
    for (pugi::xml_node top : document.children())
        for (pugi::xml_node level : top.children())
            for (pugi::xml_node section : level.children())
                readSection(section, fullLoad, session, log);
}

}  // namespace

BaseLoadResult loadBase(Session& session, const std::string& path, const std::string& displayName) {
    // A baseSource of 0 selects the full load; any other value keeps the name, grid and counters.
    bool fullLoad = session.baseSource == 0;
    if (fullLoad) {
        session.baseFileName =
            displayName.empty() ? std::filesystem::path(path).filename().string() : displayName;
        // Grid and counters are cleared before reading, so the forecast rebuilds them from
        // nothing.
        session.clearGrid();
        session.resetCounters();
    }
    AppState& state = session.state();
    // These resets run on every load, so a section missing from the file leaves the defaults, not
    // the previous base's values.
    state.resetConditions();
    state.resetWinningColumn();
    state.winEstimates = {};  // an older base has none

    LoadErrorLog log;
    std::string bytes;
    BaseBytesRead read = readBaseBytes(path, bytes);
    pugi::xml_document document;
    // The default parse never fetches external entities, so a file cannot pull in others.
    bool parsed = read == BaseBytesRead::Read && isWellFormedBase(bytes) &&
                  document.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default);
    BaseLoadResult result;
    // This is set when any step fails: reading the bytes, the well-formedness check or the parse.
    result.fileUnreadable = !parsed;
    if (parsed)
        readSections(document, fullLoad, session, log);
    else if (read == BaseBytesRead::TooLarge)
        log.add("FICHERO", "El fichero ocupa más de " + std::to_string(kMaxBaseBytes >> 20) +
                               " MB; no es una BASE de GALOPEX.");
    else
        log.add("FICHERO",
                "Error al abrir el fichero.\r\nPuede que el fichero no este en formato GALOPEX.");
    // The check box may have been read before, after or without the forecast.
    if (fullLoad) session.followColocadoCheck();

    result.loadErrors = log.text();
    if (!result.loadErrors.empty())
        result.message = "ERRORES detectados al cargar la BASE:\r\n\r\n" + result.loadErrors;
    // This is set whether the load found errors or not.
    state.baseSaved = true;
    return result;
}

}  // namespace galopex

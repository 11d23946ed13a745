/*
 * Builds a base as XML text, line by line, and writes it out. buildBaseText emits XML and BASE,
 * the stamp and program lines, then the forecast, the winning column, the filters, the reduction
 * options and the win estimates. saveBase parses that text again with pugixml and saves it
 * indented, without a declaration, through StringWriter. The result goes to writeFileReplacing.
 * saveBaseAs also renames the session's base and marks it saved, but only after a successful
 * write.
 */
#include "files/base/BaseWriter.h"

#include <pugixml.hpp>

#include "core/Positions.h"
#include "core/TwoDigits.h"
#include "files/AtomicFile.h"
#include "files/base/BaseChancesText.h"
#include "files/base/BaseFiltersText.h"
#include "files/base/BaseValueText.h"

namespace galopex {

namespace {

using basefile::BaseLines;
using basefile::ListText;
using std::to_string;

void addForecastLines(BaseLines& lines, const ForecastGrid& grid) {
    // Index p picks the numero written for position p; index 0 is unused because positions start
    // at 1, and positions 5 and 6 are written as 5-1 and 5-2.
    static const char* const kNumbers[] = {"", "1", "2", "3", "4", "5-1", "5-2"};
    lines.add("<PRONOSTICO>");
    for (int p = 1; p <= kPositions; ++p) {
        ListText horses;
        // Marked horses go out in ascending order as two digits each, so horses 3 and 12 become
        // "03" and "12", joined as ListText joins them.
        for (int h = 1; h <= kHorses; ++h)
            if (grid.isMarked(p, h)) horses.add(twoDigits(h));
        lines.add(std::string("<carrera numero='") + kNumbers[p] + "' pronosticos='" +
                  horses.text() + "'/>");
    }
    lines.add("</PRONOSTICO>");
}

// A list always has a selection; a damaged index stands for the first entry, as on loading.
std::string winningColumnText(const Session& session) {
    std::string digits;
    for (int p = 1; p <= kPositions; ++p) {
        int index = session.winningColumnLists[p];
        // An index in 0..kHorses-1 writes horse index+1, so 2 writes "03"; any other index writes
        // "01".
        digits += twoDigits(index >= 0 && index < kHorses ? index + 1 : 1);
    }
    return digits;
}

std::string checkText(bool on) {
    return on ? "1" : "0";
}

void addReductionLines(BaseLines& lines, const ReductionOptions& options) {
    using basefile::attributeText;
    lines.add("<Reduccion>");
    lines.add(std::string("<Algoritmo descripcion='") + reductorCaption(options.reductorIndex) +
              "' valor='" + to_string(options.reductorIndex) + "' />");
    lines.add(std::string("<Tipo descripcion='") + reductionTypeCaption(options.typeIndex) +
              "' valor='" + to_string(options.typeIndex) + "' />");
    lines.add("<Modo valor='" + to_string(options.modeIndex) + "' />");
    // These three boxes hold free text, so they go through attributeText; the indices and check
    // states are digits and need no escaping.
    lines.add("<Porcentaje valor='" + attributeText(options.percentageText) + "' />");
    lines.add("<NColumnas valor='" + attributeText(options.columnsText) + "' />");
    lines.add("<Sector valor='" + attributeText(options.sectorText) + "' />");
    lines.add("<ReducirColocado valor='" + checkText(options.reduceColocadoChecked) + "' />");
    lines.add("<ActivarCiclos valor='" + checkText(options.cyclesOn) + "' />");
    lines.add("<Optimizar valor='" + checkText(options.optimize) + "' segundos='" +
              attributeText(options.optimizeSecondsText) + "' />");
    lines.add("</Reduccion>");
}

// Gathers pugixml's output in a string, piece by piece, as save delivers it.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

std::string buildBaseText(const Session& session, const std::string& date,
                          const std::string& time) {
    using basefile::attributeText;
    BaseLines lines;
    lines.add("<XML>");
    lines.add("<BASE>");
    lines.add("<DatosGeneracionFicheroXML fecha='" + attributeText(date) + "' hora='" +
              attributeText(time) + "'/>");
    lines.add("<Programa nombre='Galopex' version='" + attributeText(GALOPEX_VERSION) + "' />");
    addForecastLines(lines, session.grid);
    lines.add("<CaballosGanadores valor='" + winningColumnText(session) + "' />");
    basefile::addFiltersLines(lines, session.state().conditions);
    addReductionLines(lines, session.options);
    basefile::addWinEstimateLines(lines, session.state().winEstimates);
    lines.add("</BASE>");
    lines.add("</XML>");
    return lines.text();
}

bool saveBase(const Session& session, const std::string& path, std::string& error,
              const BaseStamp& stamp) {
    std::string text = buildBaseText(session, stamp.date, stamp.time);
    pugi::xml_document document;
    // Parsing the built text catches malformed output before any file is touched; on failure,
    // error holds the parser's description and the file on disk stays as it was.
    pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("documento XML no válido: ") + parsed.description();
        return false;
    }
    StringWriter stored;
    // Saved in UTF-8 with two-space indentation and no XML declaration.
    document.save(stored, "  ", pugi::format_default | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    return writeFileReplacing(path, stored.text, error);
}

bool saveBaseAs(Session& session, const std::string& path, const std::string& displayName,
                std::string& error, const BaseStamp& stamp) {
    // If the save fails, the base's name and saved flag stay as they were.
    if (!saveBase(session, path, error, stamp)) return false;
    session.baseFileName = displayName;
    session.state().baseSaved = true;
    return true;
}

}  // namespace galopex

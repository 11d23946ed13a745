/*
 * Builds the text of the summary report. summaryText adds a header (program, web, combination
 * name, bets and price), the forecast with one line per position, and the filters part from
 * SummaryFilters, then adds a final CR LF.
 */
#include "files/reports/SummaryReport.h"

#include "core/ProgramIdentity.h"
#include "core/RaceLabels.h"
#include "core/Session.h"
#include "core/TwoDigits.h"
#include "core/Utf8Text.h"
#include "files/base/BaseValueText.h"
#include "files/reports/ReportFile.h"
#include "files/reports/SummaryFilters.h"

namespace galopex {

namespace {

using basefile::BaseLines;

// " - " starts at column 16 whatever the title.
constexpr size_t kTitleWidth = 15;

std::string combinationName(const Session& session) {
    // A baseSource of 0 names the base file. Any other value names the ASCII file.
    return session.baseSource == 0 ? session.baseFileName : session.asciiFileName;
}

// After an import or a calculation the bets played are the list shown beside
// "Apu. reducción :"; before either, the developed bets.
int32_t betsPlayed(const Session& session) {
    // Example: with importedCount 0 and reductionShown 0 the count falls through to totalDev. With
    // either one above 0, reductionShown is used, even when it is 0.
    if (session.state().importedCount > 0 || session.reductionShown > 0)
        return session.reductionShown;
    return session.state().totalDev;
}

std::string forecastLine(const ForecastGrid& grid, int p) {
    // The race label is padded to 15 characters, so " - " always starts in column 16.
    std::string line = padBehind(kRaceLabels[p - 1], kTitleWidth) + " - ";
    for (int h = 1; h <= kHorses; ++h)
        if (grid.isMarked(p, h)) line += twoDigits(h) + " ";
    return line;
}

void addHeader(BaseLines& lines, const Session& session) {
    // The same number is used for the bet count and for the price in euros.
    std::string bets = std::to_string(betsPlayed(session));
    lines.add("RESUMEN");
    lines.add(std::string("Programa : GALOPEX ") + kProgramVersion);
    lines.add(std::string("Web      : ") + kPublisherWeb);
    lines.add("");
    lines.add("Nombre combinación : " + combinationName(session));
    lines.add("Nº de Apuestas     : " + bets);
    lines.add("Precio             : " + bets + " Euros");
    lines.add("");
}

void addForecast(BaseLines& lines, const ForecastGrid& grid) {
    lines.add("PRONOSTICO");
    lines.add("");
    for (int p = 1; p <= kPositions; ++p) lines.add(forecastLine(grid, p));
    lines.add("");
}

}  // namespace

std::string summaryText(const Session& session) {
    BaseLines lines;
    addHeader(lines, session);
    addForecast(lines, session.grid);
    addSummaryFilters(lines, session.state().conditions);
    // The appended CR LF is the closing line end that the report file must hold.
    return lines.text() + "\r\n";
}

}  // namespace galopex

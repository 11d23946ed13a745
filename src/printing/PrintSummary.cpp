/*
 * Builds the text of the printed summary page and the combination name printed with it.
 * printSummaryLines takes the name, the grid and the final count, and writes the price with the
 * given decimal separator.
 */
#include "printing/PrintSummary.h"

#include <filesystem>

#include "core/ForecastGrid.h"
#include "core/ProgramIdentity.h"
#include "core/Session.h"
#include "core/WholeNumber.h"
#include "files/base/BaseValueText.h"
#include "printing/CouponPrice.h"

namespace galopex {

namespace {

std::string forecastShape(const ForecastGrid& grid) {
    basefile::ListText text('-');
    // One count per position from 1 to kPositions, joined by '-'; counts 3,2,1,1,2,1 give
    // "3-2-1-1-2-1".
    for (int p = 1; p <= kPositions; ++p) text.add(std::to_string(grid.markedCount(p)));
    return text.text();
}

}  // namespace

std::vector<std::string> printSummaryLines(const std::string& baseName, const ForecastGrid& grid,
                                           int32_t finalCount, std::string_view decimalSeparator) {
    std::string price = couponPriceText(finalCount, decimalSeparator);
    return {
        "RESUMEN: ",
        "",
        std::string("Programa : GALOPEX ") + kProgramEdition + " " + kProgramVersion,
        std::string("Web      : ") + kPublisherWeb,
        "Nombre combinación : " + baseName,
        "Pronóstico : " + forecastShape(grid),
        "Nº de Apuestas : " + std::to_string(finalCount),
        "Precio : " + price,
    };
}

std::string printBaseName(const Session& model) {
    // A baseSource of 0 picks the grid base's file name; any other value picks the bet file's
    // name.
    const std::string& name = model.baseSource == 0 ? model.baseFileName : model.asciiFileName;
    // What was typed may carry its folders; the print, like the main window, names the file.
    return std::filesystem::path(std::string(trimSpaces(name))).filename().string();
}

}  // namespace galopex

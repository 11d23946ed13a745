#include "files/BaseForecastReader.h"

#include <string_view>

#include "files/BaseFields.h"

namespace galopex::basefile {

namespace {

// Position 1..6 of a forecast line's numero, 0 for any other text.
int forecastPosition(std::string_view numero) {
    static constexpr std::string_view kNumbers[] = {"1", "2", "3", "4", "5-1", "5-2"};
    for (int p = 1; p <= kPositions; ++p)
        if (numero == kNumbers[p - 1]) return p;
    return 0;
}

void readForecastLine(const pugi::xml_node& line, MainWindowModel& model, LoadErrorLog& log) {
    std::optional<std::string_view> numero = readAttribute(line, "numero", log);
    std::optional<std::string_view> horses = readAttribute(line, "pronosticos", log);
    if (!numero || !horses) return;
    int p = forecastPosition(*numero);
    if (p == 0) return;
    std::vector<std::string_view> items = splitAt(*horses, ',');
    if (items.empty()) return;
    for (std::string_view item : items)
        if (std::optional<int> h = readHorse(item, "caballo del pronóstico", log))
            model.grid.mark(p, *h);
    // Counted from the marks: a horse listed twice or one the grid lacks adds no bets.
    model.grid.setCount(p, model.grid.markedCount(p));
}

}  // namespace

void readForecast(const pugi::xml_node& section, MainWindowModel& model, LoadErrorLog& log) {
    model.cyclesText = "0";
    model.state().totalDev = 0;
    model.state().importedCount = 0;
    for (pugi::xml_node line : section.children())
        if (isElement(line)) readForecastLine(line, model, log);
    model.recomputeTotal();
    log.report("PRONOSTICOS");
}

}  // namespace galopex::basefile

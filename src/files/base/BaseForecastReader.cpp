#include <string_view>

#include "files/base/BaseFields.h"
#include "files/base/BaseSections.h"

namespace galopex::basefile {

namespace {

// Position 1..6 of a forecast line's numero, 0 for any other text.
int forecastPosition(std::string_view numero) {
    static constexpr std::string_view kNumbers[] = {"1", "2", "3", "4", "5-1", "5-2"};
    for (int p = 1; p <= kPositions; ++p)
        if (numero == kNumbers[p - 1]) return p;
    return 0;
}

void readForecastLine(const pugi::xml_node& line, Session& session, LoadErrorLog& log) {
    std::optional<std::string_view> numero = readAttribute(line, "numero", log);
    std::optional<std::string_view> horses = readAttribute(line, "pronosticos", log);
    if (!numero || !horses) return;
    int p = forecastPosition(*numero);
    if (p == 0) return;
    std::vector<std::string_view> items = splitAt(*horses, ',');
    if (items.empty()) return;
    for (std::string_view item : items)
        if (std::optional<int> h = readHorse(item, "caballo del pronóstico", log))
            session.grid.mark(p, *h);
    // Counted from the marks: a horse listed twice or one the grid lacks adds no bets.
    session.grid.setCount(p, session.grid.markedCount(p));
}

}  // namespace

void readForecast(const pugi::xml_node& section, Session& session, LoadErrorLog& log) {
    session.cyclesText = "0";
    session.state().totalDev = 0;
    session.state().importedCount = 0;
    for (pugi::xml_node line : section.children())
        if (isElement(line)) readForecastLine(line, session, log);
    session.recomputeTotal();
    log.report("PRONOSTICOS");
}

}  // namespace galopex::basefile

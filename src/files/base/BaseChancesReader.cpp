/*
 * Reads the PROBABILIDADES section into WinEstimates. Each CARRERA child gives a race number and a
 * valores list of horse-percent pairs, and each valid pair is stored in estimates.percent. Each
 * malformed item gets a note, and the notes are reported under the section label. After that, any
 * race that RaceChances::raceError refuses is cleared whole with its own message.
 */
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "core/QuotedExcerpt.h"
#include "files/base/BaseFields.h"
#include "files/base/BaseSections.h"
#include "odds/RaceChances.h"

namespace galopex::basefile {

namespace {

constexpr std::string_view kLabel = "PROBABILIDADES";

std::optional<double> readPercent(std::string_view text) {
    double value = 0;
    // from_chars must consume the whole text, so "40%" or "12.5 " fails. NaN, infinity and values
    // outside 0..100, such as "100.5", fail too.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0 || value > 100)
        return std::nullopt;
    return value;
}

void readRace(const pugi::xml_node& race, WinEstimates& estimates, LoadErrorLog& log) {
    std::optional<int> number =
        readNumberAttribute(race, "numero", 1, kEstimatedRaces, "carrera", log);
    std::optional<std::string_view> valores = readAttribute(race, "valores", log);
    if (!number || !valores) return;
    for (std::string_view item : splitAt(*valores, ',')) {
        // A pair needs exactly one dash: "7-12.5" gives horse 7 at 12.5, while "7" or "7-1-2" only
        // adds a note; a negative percent such as "7--3" splits into three parts and is noted the
        // same way.
        std::vector<std::string_view> pair = splitAt(item, '-');
        std::optional<int> horse;
        std::optional<double> percent;
        if (pair.size() == 2) {
            horse = readHorse(pair[0], "caballo", log);
            percent = readPercent(pair[1]);
        }
        if (horse && percent)
            estimates.percent[*number][*horse] = *percent;
        else
            log.note("probabilidad mal formada: '" + quotedExcerpt(item) + "'");
    }
}

// A race whose values cannot be chances is dropped whole, so a base never brings figures the
// window would refuse.
void dropRefusedRaces(WinEstimates& estimates, LoadErrorLog& log) {
    for (int race = 1; race <= kEstimatedRaces; ++race) {
        std::string refusal = RaceChances::raceError(estimates, race);
        if (refusal.empty()) continue;
        for (int h = 1; h <= kHorses; ++h) estimates.percent[race][h].reset();
        log.add(kLabel, refusal + " No se cargan.");
    }
}

}  // namespace

void readWinEstimates(const pugi::xml_node& section, WinEstimates& estimates, LoadErrorLog& log) {
    for (pugi::xml_node race : section.children())
        if (isElement(race) && upperName(race) == "CARRERA") readRace(race, estimates, log);
    log.report(kLabel);
    dropRefusedRaces(estimates, log);
}

}  // namespace galopex::basefile

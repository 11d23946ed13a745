/*
 * Writes win estimates as PROBABILIDADES text lines, one carrera element for each race that has at
 * least one value, with races and horses in ascending order so that readWinEstimates can read them
 * back.
 */
#include "files/base/BaseChancesText.h"

#include <charconv>
#include <string>

namespace galopex::basefile {

namespace {

// The shortest text that reads back as the same number, with a point.
std::string percentText(double value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars without a format gives the shortest form that reads back exactly, so 12.5 becomes
    // "12.5" and 40 becomes "40"; if the buffer is too small, the text falls back to "0".
    return error == std::errc{} ? std::string(digits, end) : std::string("0");
}

}  // namespace

void addWinEstimateLines(BaseLines& lines, const WinEstimates& estimates) {
    if (!estimates.any()) return;
    lines.add("<PROBABILIDADES>");
    for (int race = 1; race <= kEstimatedRaces; ++race) {
        ListText values;
        for (int h = 1; h <= kHorses; ++h)
            if (const std::optional<double>& value = estimates.percent[race][h])
                values.add(std::to_string(h) + "-" + percentText(*value));
        if (!values.empty())
            lines.add("<carrera numero='" + std::to_string(race) + "' valores='" + values.text() +
                      "' />");
    }
    lines.add("</PROBABILIDADES>");
}

}  // namespace galopex::basefile

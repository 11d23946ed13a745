/*
 * Converts between the text of a percentage box and its optional value: estimateText writes the
 * shortest decimal form with the chosen mark, and readEstimateText trims spaces, accepts a point
 * or a comma, and refuses anything outside 0..100 with a message naming the race and the horse.
 */
#include "odds/EstimateText.h"

#include <charconv>
#include <cmath>

#include "core/TwoDigits.h"

namespace galopex {

std::string estimateText(const std::optional<double>& value, char separator) {
    if (!value) return {};
    char digits[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 12.5 becomes "12.5", then "12,5" with a comma separator.
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, *value);
    std::string text = error == std::errc{} ? std::string(digits, end) : std::string("0");
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

std::optional<double> readEstimateText(std::string_view text, int race, int horse,
                                       std::string& problem) {
    problem.clear();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::string plain(text);
    for (char& c : plain)
        if (c == ',') c = '.';
    double value = 0;
    // The parse must use up the whole text, so "12abc" is refused; from_chars also reads "inf" and
    // "nan", hence the isfinite check.
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value) ||
        value < 0 || value > 100) {
        problem = "ERROR: La probabilidad del caballo " + twoDigits(horse) + " en la carrera " +
                  std::to_string(race) + " debe ser un número entre 0 y 100.";
        return std::nullopt;
    }
    return value;
}

}  // namespace galopex

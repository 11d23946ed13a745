/*
 * Formats race-5 pairs as two-digit texts and parses them back, accepting surrounding spaces and a
 * 0 horse for a one-horse pair.
 */
#include "conditions/TwinPairText.h"

#include <charconv>

#include "core/Positions.h"
#include "core/TwoDigits.h"

namespace galopex {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<uint8_t> horseNumber(std::string_view text) {
    text = trimmed(text);
    int horse = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), horse);
    // The whole trimmed side must be digits: for "7x", end stops short of the text's end and the
    // parse fails.
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) return {};
    if (horse < 0 || horse > kHorses) return {};
    return static_cast<uint8_t>(horse);
}

}  // namespace

std::string twinPairText(TwinPair pair) {
    return twoDigits(pair.first) + " - " + twoDigits(pair.second);
}

std::optional<TwinPair> parseTwinPair(std::string_view text) {
    // Splits at the first dash, so "03 - 17" gives "03 " and " 17"; a negative number cannot be
    // read, because its minus sign becomes the split.
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return {};
    const auto first = horseNumber(text.substr(0, dash));
    const auto second = horseNumber(text.substr(dash + 1));
    if (!first || !second) return {};
    return TwinPair{*first, *second};
}

}  // namespace galopex

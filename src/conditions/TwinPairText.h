#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace galopex {

// An ordered race-5 pair: the winner and the second (the colocado).
struct TwinPair {
    uint8_t first = 0;
    uint8_t second = 0;
    bool operator==(const TwinPair&) const = default;
};

// "03 - 17": both horses in two digits joined by " - ".
std::string twinPairText(TwinPair pair);

// Reads a pair text back: split at "-", each side trimmed and read as a horse 1..20, or 0 for
// the missing horse of a pair that a base brought with one horse only (it is shown, so it is
// kept). Nothing when the text is not such a pair.
std::optional<TwinPair> parseTwinPair(std::string_view text);

}  // namespace galopex

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace galopex {

// The two offset boxes of the print window hold signed whole numbers of twips.

// A whole number of twips within 32 bits, blanks around it ignored; nothing otherwise.
std::optional<int32_t> parseOffset(std::string_view text);

// The offset a print uses: a blank box counts as 0; nothing when the text is not a whole
// number within 32 bits (the print then fails with its message).
std::optional<int32_t> offsetToPrint(const std::string& text);

// The offset kept when the window closes: a blank box stores 1000. A text that is no whole
// number within 32 bits (a lone sign) keeps `previous`, so the stored value stays whole.
int32_t offsetToKeep(const std::string& text, int32_t previous);

// The description a print failure gives for an offset box that holds no number.
inline constexpr const char* kOffsetNotANumber = "el margen no es un número entero";
// ... and for a whole number beyond 32 bits.
inline constexpr const char* kOffsetOutOfRange =
    "el margen está fuera del intervalo de -2147483648 a 2147483647";

// What is wrong with an offset text for a print: nullptr when offsetToPrint takes it, else
// kOffsetNotANumber or kOffsetOutOfRange.
const char* offsetProblem(const std::string& text);

}  // namespace galopex

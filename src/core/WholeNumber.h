#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace galopex {

// The ordinary decimal conversion of the program: surrounding spaces, an optional sign and
// at least one digit; anything else (letters, an empty text, a value beyond 64 bits) is not a
// number.
std::optional<int64_t> parseWholeNumber(std::string_view text);

// Whether the text has the form of a whole number (spaces, an optional sign, digits only),
// however large: a text that has it but does not convert is out of range, not "not a number".
bool isWholeNumberText(std::string_view text);

std::string_view trimSpaces(std::string_view text);

}  // namespace galopex

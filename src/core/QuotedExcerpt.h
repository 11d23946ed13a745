#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace galopex {

// A value from a file as a message may show it: at most `maxChars` characters, then "…";
// printable ASCII and well-formed UTF-8 kept, any other byte (a NUL, a control character, a
// stray byte) written as \xNN, so the message is neither cut short nor flooded.
std::string quotedExcerpt(std::string_view bytes, size_t maxChars = 40);

}  // namespace galopex

#pragma once

#include <string_view>

namespace galopex {

// Whether the bytes of a base are well-formed where the parser that reads them is lenient: one
// top element and no text beside it (two bases pasted into one file would otherwise mix, the
// later one's values winning), no attribute twice in one element, and no "<" in a value nor a
// "&" that begins no known reference.
bool isWellFormedBase(std::string_view bytes);

}  // namespace galopex

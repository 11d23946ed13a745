#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace galopex {

// A field of the tabulated report: `text` padded with blanks to `width` characters, behind it
// for side 'D' and in front of it for side 'I' (either case). An empty text, or one longer than
// `width`, gives `width` blanks; any other side letter gives an empty field.
std::string pad(std::string_view text, size_t width, char side);

}  // namespace galopex

/*
 * Pads report fields to a width counted in UTF-8 characters, not bytes.
 */
#include "guarantees/Pad.h"

#include "core/Utf8Text.h"

namespace galopex {

std::string pad(std::string_view text, size_t width, char side) {
    if (side == 'd') side = 'D';
    if (side == 'i') side = 'I';
    if (side != 'D' && side != 'I') return {};
    const size_t length = utf8Length(text);
    if (length == 0 || length > width) return std::string(width, ' ');
    return side == 'D' ? padBehind(text, width) : padInFront(text, width);
}

}  // namespace galopex

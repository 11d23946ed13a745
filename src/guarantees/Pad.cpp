#include "guarantees/Pad.h"

namespace galopex {

namespace {

// Characters, not bytes: the texts are UTF-8.
size_t characters(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

std::string pad(std::string_view text, size_t width, char side) {
    if (side == 'd') side = 'D';
    if (side == 'i') side = 'I';
    if (side != 'D' && side != 'I') return {};
    const size_t length = characters(text);
    if (length == 0 || length > width) return std::string(width, ' ');
    const std::string blanks(width - length, ' ');
    return side == 'D' ? std::string(text) + blanks : blanks + std::string(text);
}

}  // namespace galopex

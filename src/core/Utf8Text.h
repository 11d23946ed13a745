#pragma once

#include <cstddef>
#include <string_view>

namespace galopex {

// Texts are UTF-8 inside the program, but columns and wraps count characters, not bytes.

inline bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

inline size_t utf8Length(std::string_view text) {
    size_t length = 0;
    for (char c : text)
        if (!isUtf8Continuation(c)) ++length;
    return length;
}

// Byte offset where character `n` (0-based) starts; the text's size when it has fewer.
inline size_t utf8Offset(std::string_view text, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isUtf8Continuation(text[i])) continue;
        if (seen++ == n) return i;
    }
    return text.size();
}

}  // namespace galopex

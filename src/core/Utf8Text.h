#pragma once

#include <cstddef>
#include <string>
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

// `text` followed by blanks up to `width` characters; a longer text is kept whole.
inline std::string padBehind(std::string_view text, size_t width) {
    const size_t length = utf8Length(text);
    return std::string(text) + std::string(length < width ? width - length : 0, ' ');
}

// Blanks up to `width` characters, then `text`; a longer text is kept whole.
inline std::string padInFront(std::string_view text, size_t width) {
    const size_t length = utf8Length(text);
    return std::string(length < width ? width - length : 0, ' ') + std::string(text);
}

}  // namespace galopex

#include "core/QuotedExcerpt.h"

namespace galopex {

namespace {

// The length of the well-formed UTF-8 sequence of two to four bytes at the start of `text`,
// or 0 when there is none.
size_t utf8SequenceLength(std::string_view text) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and values beyond U+10FFFF are not well-formed.
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;
    if (lead == 0xED && byte(1) >= 0xA0) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;
    return length;
}

void appendEscaped(unsigned char c, std::string& out) {
    const char* hex = "0123456789ABCDEF";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 0x0F];
}

}  // namespace

std::string quotedExcerpt(std::string_view bytes, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    size_t i = 0;
    while (i < bytes.size() && chars < maxChars) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (size_t n = utf8SequenceLength(bytes.substr(i))) {
            out.append(bytes.substr(i, n));
            i += n;
        } else {
            appendEscaped(c, out);
            ++i;
        }
        ++chars;
    }
    if (i < bytes.size()) out += "…";
    return out;
}

}  // namespace galopex

/*
 * Converts decimal text to a 64-bit integer, or tests whether it merely has an integer's form.
 * Both first trim spaces, tabs, CR and LF from each end.
 */
#include "core/WholeNumber.h"

#include <charconv>

namespace galopex {

std::string_view trimSpaces(std::string_view text) {
    const char* ws = " \t\r\n";
    size_t first = text.find_first_not_of(ws);
    // Empty or all-blank text gives an empty view.
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(ws);
    return text.substr(first, last - first + 1);
}

std::optional<int64_t> parseWholeNumber(std::string_view text) {
    text = trimSpaces(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // A lone "+" leaves nothing and is refused. from_chars takes a '-' itself but no '+'.
    if (text.empty() || text.front() == '+') return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters such as "12a", or a value beyond 64 bits, make it no number.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isWholeNumberText(std::string_view text) {
    text = trimSpaces(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace galopex

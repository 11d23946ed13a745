#include "printing/PrintOffsets.h"

#include <limits>

#include "core/WholeNumber.h"
#include "printing/PrinterConfiguration.h"

namespace galopex {

std::optional<int32_t> parseOffset(std::string_view text) {
    std::optional<int64_t> value = parseWholeNumber(text);
    if (!value || *value < std::numeric_limits<int32_t>::min() ||
        *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<int32_t> offsetToPrint(const std::string& text) {
    if (trimSpaces(text).empty()) return 0;
    return parseOffset(text);
}

const char* offsetProblem(const std::string& text) {
    if (offsetToPrint(text)) return nullptr;
    // A sign and digits only: a whole number, merely too large for the offsets.
    std::string_view number = trimSpaces(text);
    if (!number.empty() && (number.front() == '-' || number.front() == '+'))
        number.remove_prefix(1);
    const bool digitsOnly =
        !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
    return digitsOnly ? kOffsetOutOfRange : kOffsetNotANumber;
}

int32_t offsetToKeep(const std::string& text, int32_t previous) {
    if (trimSpaces(text).empty()) return kDefaultCouponOffset;
    return parseOffset(text).value_or(previous);
}

}  // namespace galopex

/*
 * Turns the text of an offset box into twips. parseOffset narrows a whole number to 32 bits,
 * offsetToPrint and offsetProblem judge the text for a print, and offsetToKeep chooses what is
 * stored when the window closes.
 */
#include "printing/PrintOffsets.h"

#include <limits>

#include "core/WholeNumber.h"
#include "printing/PrinterConfiguration.h"

namespace galopex {

std::optional<int32_t> parseOffset(std::string_view text) {
    std::optional<int64_t> value = parseWholeNumber(text);
    // The 64-bit parse lets "3000000000" be read and then refused here for its range, not taken as
    // unreadable.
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
    // Reached only for a text offsetToPrint refused, so a blank box never gets a problem.
    return isWholeNumberText(text) ? kOffsetOutOfRange : kOffsetNotANumber;
}

int32_t offsetToKeep(const std::string& text, int32_t previous) {
    if (trimSpaces(text).empty()) return kDefaultCouponOffset;
    return parseOffset(text).value_or(previous);
}

}  // namespace galopex

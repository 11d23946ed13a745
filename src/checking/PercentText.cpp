#include "checking/PercentText.h"

namespace galopex {

namespace {

// count × 10000 / total rounded to a whole number, halves to even. Exact: a binary floating
// point value would turn some halves into a hair above or below.
int64_t hundredthsOfPercent(int32_t count, int32_t total) {
    int64_t scaled = int64_t{count} * 10000;
    int64_t quotient = scaled / total;
    int64_t twiceRest = 2 * (scaled % total);
    if (twiceRest > total || (twiceRest == total && quotient % 2 != 0)) ++quotient;
    return quotient;
}

}  // namespace

std::string percentText(int32_t count, int32_t total, std::string_view decimalSeparator) {
    if (total <= 0 || count < 0) return {};
    int64_t hundredths = hundredthsOfPercent(count, total);
    std::string text = std::to_string(hundredths / 100);
    int64_t fraction = hundredths % 100;
    if (fraction != 0) {
        text += decimalSeparator;
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text + " %";
}

}  // namespace galopex

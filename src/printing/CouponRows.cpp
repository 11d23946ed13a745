/*
 * Builds the text rows of a coupon picture and its header texts. Each position's horse becomes an
 * x at a column set by its box and its place in the box, beside a fixed x that every row carries.
 */
#include "printing/CouponRows.h"

#include "core/Utf8Text.h"

namespace galopex {

namespace {

constexpr int kBoxWidth = 14;
constexpr int kHorseStep = 5;
constexpr int kHorsesPerBox = 3;
constexpr int kPatternLength = 13;
constexpr size_t kBaseNameWrap = 18;

}  // namespace

std::optional<int> couponMarkColumn(int horse) {
    if (horse < 1 || horse > kHorses) return std::nullopt;
    // Horse 5 lies in box 1 (4/3) at place 1 (4%3), so its column is 14 + 5 = 19.
    return kBoxWidth * ((horse - 1) / kHorsesPerBox) + kHorseStep * ((horse - 1) % kHorsesPerBox);
}

std::string couponRowText(int horse) {
    // The fixed mark's 13-character pattern starts where the last box would end.
    constexpr int fixedPatternStart = kFixedMarkColumn - kHorseStep;
    // The row is kFixedMarkColumn - 5 + 13 = 110 characters long, so the fixed x at 102 always
    // lies inside it.
    std::string row(fixedPatternStart + kPatternLength, ' ');
    if (std::optional<int> column = couponMarkColumn(horse)) row[*column] = 'x';
    row[kFixedMarkColumn] = 'x';
    return row;
}

std::array<std::string, kPositions> couponRows(const BetList& list, int32_t count, int64_t row) {
    std::array<std::string, kPositions> rows;
    // A bet beyond the count or the list gives six empty rows instead of reading past the list.
    if (row < 1 || row > count || row > list.capacity()) return rows;
    for (int p = 1; p <= kPositions; ++p) rows[p - 1] = couponRowText(list.at(row, p));
    return rows;
}

std::string couponBaseName(const std::string& name) {
    if (utf8Length(name) <= kBaseNameWrap) return name;
    std::string wrapped = name;
    // The space goes in at the byte offset of the 18th character, found by utf8Offset, not at byte
    // 18.
    wrapped.insert(utf8Offset(name, kBaseNameWrap), " ");
    return wrapped;
}

std::string couponNumberText(int32_t coupon, int32_t coupons) {
    return "Apu.: " + std::to_string(coupon) + " de " + std::to_string(coupons);
}

}  // namespace galopex

#pragma once

#include <QFont>
#include <QString>

namespace galopex {

// The fonts of the coupon and the summary, sized in twips for a painter that draws in twips.
// "Arial" and "Courier New" are the names coupons have always been printed with; on this
// system fontconfig gives their metric twins (Liberation Sans and Liberation Mono), so every
// mark lands where it always has.
QFont couponRowFont();
QFont couponHeaderFont();
QFont summaryFont();

// Why the marks would not land where they should: the family the system gives for "Arial" or
// "Courier New" has other widths. Empty when both resolve to the metric-compatible fonts.
QString couponFontProblem();

}  // namespace galopex

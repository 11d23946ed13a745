/*
 * Builds bold fonts sized in twips for the coupon and summary painters. It also checks that the
 * system resolves "Arial" and "Courier New" to families with the same widths, so that text laid
 * out in twips lands where the canvas constants expect it.
 */
#include "printing/painter/CouponFonts.h"

#include <QFontInfo>
#include <QStringList>
#include <cmath>

#include "printing/painter/CouponCanvas.h"

namespace galopex {

namespace {

constexpr double kSummaryPoints = 9;

// A pixel is a twip for a painter scaled to twips.
QFont twipsFont(const QString& family, double points) {
    QFont font(family);
    // 8.25 pt times 20 is 165 twips, and 9 pt gives 180; the painter's twips scale turns these
    // pixels into the right printed size.
    font.setPixelSize(static_cast<int>(std::lround(points * canvas::kTwipsPerPoint)));
    font.setBold(true);
    // Unhinted advances: where a mark lands follows the font's design, not the device's grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QString problemWith(const QString& asked, const QStringList& compatible) {
    // QFontInfo reports the family actually matched for the request, which may differ from the
    // name asked for; a match in the compatible list gives an empty result.
    const QString given = QFontInfo(QFont(asked)).family();
    if (compatible.contains(given)) return {};
    return QStringLiteral(
               "\"%1\" se dibuja con \"%2\", de otras medidas: las marcas no caerían en "
               "sus casillas")
        .arg(asked, given);
}

}  // namespace

QFont couponRowFont() {
    return twipsFont(QStringLiteral("Arial"), canvas::kLabelPoints);
}

QFont couponHeaderFont() {
    return twipsFont(QStringLiteral("Courier New"), canvas::kLabelPoints);
}

QFont summaryFont() {
    return twipsFont(QStringLiteral("Courier New"), kSummaryPoints);
}

QString couponFontProblem() {
    // Arial is checked first and Courier New only when Arial passes, so at most one problem is
    // reported.
    QString problem = problemWith(QStringLiteral("Arial"),
                                  {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    if (problem.isEmpty())
        problem = problemWith(QStringLiteral("Courier New"),
                              {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    return problem;
}

}  // namespace galopex

#include "printing/painter/PaperDocument.h"

#include <QPageLayout>

#include "printing/painter/CouponPainter.h"

namespace galopex {

PaperDocument::PaperDocument(QIODevice& out, const PaperSetup& paper, const std::string& title)
    : writer_(&out) {
    writer_.setCreator(QStringLiteral("GALOPEX"));
    writer_.setTitle(QString::fromStdString(title));
    // The margins make the painter's origin the printable area's corner.
    writer_.setPageLayout(
        QPageLayout(paper.size, paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    paper.margins, QPageLayout::Point));
}

bool PaperDocument::fail(const std::string& description) {
    error_ = description;
    return false;
}

bool PaperDocument::begin() {
    if (!painter_.begin(&writer_)) return fail("no se ha podido empezar el documento");
    drawInTwips(painter_);
    return true;
}

bool PaperDocument::newPage() {
    if (!writer_.newPage()) return fail("no se ha podido empezar otra página");
    return true;
}

bool PaperDocument::end() {
    if (!painter_.end()) return fail("no se ha podido terminar el documento");
    return true;
}

}  // namespace galopex

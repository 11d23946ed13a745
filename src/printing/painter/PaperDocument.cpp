#include "printing/painter/PaperDocument.h"

#include <QPrinterInfo>

#include "printing/painter/CouponPainter.h"

namespace galopex {

PaperDocument::PaperDocument(const PrintDestination& destination, bool landscape)
    : destination_(destination) {
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_.setCreator(QStringLiteral("GALOPEX"));
    if (destination_.kind == PrintDestination::Kind::PdfFile) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(destination_.name));
    }
}

bool PaperDocument::fail(const std::string& description) {
    error_ = description;
    return false;
}

bool PaperDocument::begin(const std::string& title) {
    if (destination_.kind == PrintDestination::Kind::Printer) {
        const QString name = QString::fromStdString(destination_.name);
        if (!QPrinterInfo::availablePrinterNames().contains(name))
            return fail("no existe la impresora \"" + destination_.name + "\"");
        printer_.setPrinterName(name);
        printer_.setOutputFormat(QPrinter::NativeFormat);
    }
    printer_.setDocName(QString::fromStdString(title));
    if (!painter_.begin(&printer_)) {
        if (destination_.kind == PrintDestination::Kind::PdfFile)
            return fail("no se puede escribir el fichero \"" + destination_.name + "\"");
        return fail("la impresora \"" + destination_.name + "\" no acepta el documento");
    }
    drawInTwips(painter_);
    return true;
}

bool PaperDocument::newPage() {
    if (!printer_.newPage()) return fail("la impresora no ha podido empezar otra página");
    return true;
}

bool PaperDocument::end() {
    if (!painter_.end() || printer_.printerState() == QPrinter::Error)
        return fail("la impresora \"" + destination_.name + "\" ha rechazado el documento");
    return true;
}

}  // namespace galopex

/*
 * Wraps one named CUPS queue. refusal looks the destination up and reads its state options, paper
 * asks Qt for the queue's default page and its minimum margins, and send pushes an in-memory PDF
 * through the create-job, start-document, write and finish-document steps. Each call asks CUPS
 * again, so the object holds only the name.
 */
#include "printing/painter/CupsQueue.h"

#include <cups/cups.h>

#include <QPageLayout>
#include <QPrinter>
#include <memory>

#include "core/QuotedExcerpt.h"

namespace galopex {

namespace {

struct DestFree {
    // cupsGetNamedDest returns a single destination, so it is freed as an array of one.
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

// IPP's printer-state: 5 is "stopped".
constexpr const char* kStopped = "5";

std::string option(const cups_dest_t& dest, const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    // A missing option reads as an empty string, which matches neither "5" nor "false", so a state
    // CUPS does not report never refuses the queue.
    return value ? value : "";
}

std::string cupsReason() {
    const char* text = cupsLastErrorString();
    return text ? quotedExcerpt(text, 120) : std::string("sin respuesta de CUPS");
}

}  // namespace

CupsQueue::CupsQueue(std::string name) : name_(std::move(name)) {}

std::string CupsQueue::refusal() const {
    const std::string quoted = "\"" + quotedExcerpt(name_) + "\"";
    Dest dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name_.c_str(), nullptr));
    // A null result means CUPS knows no queue by that name.
    if (!dest) return "no existe la impresora " + quoted;
    if (option(*dest, "printer-state") == kStopped)
        return "la impresora " + quoted + " está detenida";
    if (option(*dest, "printer-is-accepting-jobs") == "false")
        return "la impresora " + quoted + " no acepta trabajos";
    return {};
}

PaperSetup CupsQueue::paper(bool landscape) const {
    // Qt reads the queue's default paper and its printable area from CUPS.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString::fromStdString(name_));
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    PaperSetup setup;
    setup.landscape = landscape;
    setup.size = layout.pageSize();
    // The margins turn with the page: the printable area stays where the printer puts it.
    const QMarginsF portrait = layout.minimumMargins();
    // A quarter turn moves each margin to the next side: portrait margins of left 10, top 20,
    // right 30 and bottom 40 give landscape margins of left 20, top 30, right 40 and bottom 10.
    setup.margins =
        landscape ? QMarginsF(portrait.top(), portrait.right(), portrait.bottom(), portrait.left())
                  : portrait;
    return setup;
}

std::string CupsQueue::send(const std::string& title, const QByteArray& pdf) const {
    const std::string quoted = "\"" + quotedExcerpt(name_) + "\"";
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name_.c_str(), title.c_str(), 0, nullptr);
    // A job number that is not positive means the queue did not create the job.
    if (job <= 0) return "la impresora " + quoted + " no ha aceptado el trabajo: " + cupsReason();
    // The steps short-circuit, so the first one that fails skips the rest. Finishing with any
    // status above IPP_STATUS_OK_EVENTS_COMPLETE counts as a failure, so every successful IPP
    // status is accepted.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name_.c_str(), job, title.c_str(), CUPS_FORMAT_PDF,
                          1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size())) !=
            HTTP_STATUS_CONTINUE ||
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name_.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // The reason is read before cupsCancelJob2, whose own outcome would otherwise become
        // CUPS's last error.
        const std::string reason = cupsReason();
        // The partly sent job is cancelled so that it does not stay in the queue.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name_.c_str(), job, 0);
        return "la impresora " + quoted + " no ha recibido el trabajo: " + reason;
    }
    return {};
}

}  // namespace galopex

#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <string>

class QIODevice;

namespace galopex {

// The paper a document is laid out on: its size and the margins outside the printable area
// (in points). Drawing starts at the printable area's corner: a PDF file has no margins, a
// printer has the ones CUPS reports for its paper.
struct PaperSetup {
    QPageSize size{QPageSize::A4};
    QMarginsF margins;
    bool landscape = false;
};

// One PDF document being written to `out`, with a painter that draws in twips from the
// printable area's corner. Every failure is kept as the description the user sees.
class PaperDocument {
  public:
    PaperDocument(QIODevice& out, const PaperSetup& paper, const std::string& title);

    // Starts the first page. False on failure.
    bool begin();
    // A further page of the same document. False on failure.
    bool newPage();
    // Ends the document. False when it could not be finished.
    bool end();

    QPainter& painter() { return painter_; }
    const std::string& error() const { return error_; }

  private:
    bool fail(const std::string& description);

    QPdfWriter writer_;
    QPainter painter_;
    std::string error_;
};

}  // namespace galopex

#pragma once

#include <QPainter>
#include <QPrinter>
#include <string>

#include "printing/painter/PrintDestination.h"

namespace galopex {

// One document on its way to a destination: a printer set up for it and a painter that draws
// in twips on it. Every failure is kept as the description the user sees.
class PaperDocument {
  public:
    PaperDocument(const PrintDestination& destination, bool landscape);

    // Starts the document named `title` (the print job's name). False on failure.
    bool begin(const std::string& title);
    // A further page of the same document. False on failure.
    bool newPage();
    // Ends the document and hands it to the printer. False when the printer refused it.
    bool end();

    QPainter& painter() { return painter_; }
    const std::string& error() const { return error_; }

  private:
    bool fail(const std::string& description);

    PrintDestination destination_;
    QPrinter printer_{QPrinter::HighResolution};
    QPainter painter_;
    std::string error_;
};

}  // namespace galopex

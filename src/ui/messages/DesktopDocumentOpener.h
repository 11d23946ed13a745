#pragma once

#include <string>

#include "ui/messages/DocumentOpener.h"

namespace galopex {

// Hands a file to the desktop's viewer for its type (reports, the manual).
class DesktopDocumentOpener : public DocumentOpener {
  public:
    bool open(const std::string& path) override;
};

}  // namespace galopex

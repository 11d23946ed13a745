#pragma once

#include <string>
#include <vector>

#include "ui/DocumentOpener.h"

namespace galopex {

// Keeps the paths it is asked to open and says what it was told to.
class FakeDocumentOpener : public DocumentOpener {
  public:
    bool open(const std::string& path) override {
        opened.push_back(path);
        return succeeds;
    }

    std::vector<std::string> opened;
    bool succeeds = true;
};

}  // namespace galopex

#pragma once

#include <string>
#include <vector>

#include "ui/messages/DocumentOpener.h"

namespace galopex::test {

// Keeps the paths it is asked to open and answers as it is told.
class FakeDocumentOpener : public DocumentOpener {
  public:
    explicit FakeDocumentOpener(bool answer = true) : succeeds(answer) {}
    bool open(const std::string& path) override {
        opened.push_back(path);
        return succeeds;
    }

    std::vector<std::string> opened;
    bool succeeds;
};

}  // namespace galopex::test

#pragma once

#include <string>
#include <vector>

#include "ui/DocumentOpener.h"

namespace galopex::test {

// Records the paths it is asked to open and answers as told.
class FakeHelpDocumentOpener : public DocumentOpener {
  public:
    explicit FakeHelpDocumentOpener(bool succeeds = true) : succeeds_(succeeds) {}
    bool open(const std::string& path) override {
        opened.push_back(path);
        return succeeds_;
    }
    std::vector<std::string> opened;

  private:
    bool succeeds_;
};

}  // namespace galopex::test

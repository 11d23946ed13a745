#pragma once

#include <string>

namespace galopex {

// Opens a file with the system's viewer for its type (reports, the manual) without waiting.
// Returns false when the system says it could not.
class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    virtual bool open(const std::string& path) = 0;
};

}  // namespace galopex

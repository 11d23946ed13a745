#pragma once

#include <string>

namespace galopex {

// Every message the user must see, and the Yes/No questions (No preselected). The window shows
// message boxes titled "GALOPEX"; the command line prints them; tests record them.
class Notifier {
  public:
    virtual ~Notifier() = default;
    virtual void error(const std::string& text) = 0;
    virtual void warning(const std::string& text) = 0;
    // Returns true for Yes.
    virtual bool ask(const std::string& text) = 0;
};

}  // namespace galopex

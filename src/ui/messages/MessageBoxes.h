#pragma once

#include <string>

#include "core/Notifier.h"

namespace galopex {

// The message boxes of the program, all titled "GALOPEX": errors with the critical icon,
// warnings with the exclamation icon, questions Yes/No with No preselected, and the
// information box of "Acerca de ...". Tests record them instead.
class MessageBoxes : public Notifier {
  public:
    virtual void information(const std::string& title, const std::string& text) = 0;
};

}  // namespace galopex

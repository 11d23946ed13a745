/*
 * Builds the load report as text: a noted problem waits until report writes it under a label.
 */
#include "files/base/BaseLoadErrors.h"

namespace galopex::basefile {

void LoadErrorLog::report(std::string_view label) {
    // Nothing noted since the last report gives no line.
    if (pending_.empty()) return;
    add(label, pending_);
    pending_.clear();
}

void LoadErrorLog::add(std::string_view label, std::string_view description) {
    text_ += label;
    text_ += " : ";
    text_ += description;
    text_ += "\r\n";
}

}  // namespace galopex::basefile

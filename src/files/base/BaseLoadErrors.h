#pragma once

#include <string>
#include <string_view>

namespace galopex::basefile {

// The problems met while loading a base. A section notes each problem as it meets it; at the
// section's report points only the most recent one becomes a line of the report.
class LoadErrorLog {
  public:
    void note(std::string description) { pending_ = std::move(description); }
    // Adds "label : description" CR LF for the pending problem, if any, and forgets it.
    void report(std::string_view label);
    void add(std::string_view label, std::string_view description);
    const std::string& text() const { return text_; }

  private:
    std::string pending_;
    std::string text_;
};

}  // namespace galopex::basefile

#pragma once

#include <string>
#include <string_view>

namespace galopex {

// Items joined by a separator, with none after the last: "3,7,12".
class ListText {
  public:
    explicit ListText(char separator = ',') : separator_(separator) {}
    void add(std::string_view item);
    const std::string& text() const { return text_; }
    bool empty() const { return !started_; }

  private:
    char separator_;
    bool started_ = false;
    std::string text_;
};

}  // namespace galopex

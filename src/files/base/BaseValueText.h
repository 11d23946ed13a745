#pragma once

#include <string>
#include <string_view>

namespace galopex::basefile {

// The base document as text, one element per line, each ended by CR LF.
class BaseLines {
  public:
    void add(std::string_view line) {
        text_ += line;
        text_ += "\r\n";
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// Items joined by a separator, with none after the last.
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

// Free text made safe between single quotes, so any box text survives the parse.
std::string attributeText(std::string_view value);

}  // namespace galopex::basefile

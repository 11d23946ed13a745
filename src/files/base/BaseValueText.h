#pragma once

#include <string>
#include <string_view>

#include "core/ListText.h"
#include "core/TwoDigits.h"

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

using galopex::ListText;

using galopex::twoDigits;

// Free text made safe between single quotes, so any box text survives the parse.
std::string attributeText(std::string_view value);

}  // namespace galopex::basefile

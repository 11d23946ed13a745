#pragma once

#include <iconv.h>

namespace galopex {

// An iconv converter from UTF-8 to Windows-1252, closed when it goes out of scope, whatever way
// the conversion ends.
class Windows1252Converter {
  public:
    Windows1252Converter() : handle_(iconv_open("WINDOWS-1252", "UTF-8")) {}
    ~Windows1252Converter() {
        if (available()) iconv_close(handle_);
    }
    Windows1252Converter(const Windows1252Converter&) = delete;
    Windows1252Converter& operator=(const Windows1252Converter&) = delete;

    bool available() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return handle_; }

  private:
    iconv_t handle_;
};

}  // namespace galopex

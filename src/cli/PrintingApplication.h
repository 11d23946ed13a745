#pragma once

#include <memory>

class QGuiApplication;

namespace galopex {

// The Qt application a printing command needs for its fonts and printers. Without a display
// it draws offscreen, so scripts can print from a console. The other commands never make one.
class PrintingApplication {
  public:
    PrintingApplication();
    ~PrintingApplication();
    PrintingApplication(const PrintingApplication&) = delete;
    PrintingApplication& operator=(const PrintingApplication&) = delete;

  private:
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace galopex

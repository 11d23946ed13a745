#pragma once

#include <QMessageBox>
#include <string>

#include "ui/messages/MessageBoxes.h"

class QWidget;

namespace galopex {

// The program's message boxes drawn with QMessageBox, modal over the given window.
class QtMessageBoxes : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}

    void error(const std::string& text) override;
    void warning(const std::string& text) override;
    bool ask(const std::string& text) override;
    void information(const std::string& title, const std::string& text) override;

    // The window the boxes and dialogs are shown over (made after them at start-up).
    void setParentWindow(QWidget* parent) { parent_ = parent; }

  private:
    QMessageBox::StandardButton show(QMessageBox::Icon icon, const std::string& title,
                                     const std::string& text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton preselected);

    QWidget* parent_;
};

}  // namespace galopex

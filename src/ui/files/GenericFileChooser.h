#pragma once

#include <string>

#include "ui/files/FileChooser.h"

class QWidget;

namespace galopex {

class MessageBoxes;

// The file chooser of the desktop program: the dialogs frmCargaGenerica and frmGuardarGenerico,
// started in the folder of the previous choice (the working directory the first time).
class GenericFileChooser : public FileChooser {
  public:
    explicit GenericFileChooser(MessageBoxes& boxes, QWidget* parent = nullptr)
        : boxes_(boxes), parent_(parent) {}

    // The window the boxes and dialogs are shown over (made after them at start-up).
    void setParentWindow(QWidget* parent) { parent_ = parent; }

  protected:
    std::string askFileToOpen(AppState& state, const std::string& title, int filterIndex) override;
    std::string askFileToSave(AppState& state, const std::string& title,
                              const std::string& proposedName) override;

  private:
    MessageBoxes& boxes_;
    QWidget* parent_;
};

// Sets the three exchange values before a dialog: the start folder, its volume, no name yet.
void prepareFileDialog(AppState& state);

}  // namespace galopex

#pragma once

#include "ui/files/FileDialogFrame.h"

namespace galopex {

// frmGuardarGenerico: picks the name to save under, asking before an existing file is replaced.
// No extension is ever added to the name.
class SaveFileDialog : public FileDialogFrame {
    Q_OBJECT

  public:
    SaveFileDialog(AppState& state, MessageBoxes& boxes, QWidget* parent = nullptr);

    void proposeName(const QString& name);

  private:
    void confirm() override;
    bool mayWrite(const QString& name);
};

}  // namespace galopex

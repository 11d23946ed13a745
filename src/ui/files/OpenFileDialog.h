#pragma once

#include "ui/files/FileDialogFrame.h"

class QComboBox;

namespace galopex {

// frmCargaGenerica: picks an existing file, listing the files of one extension filter.
class OpenFileDialog : public FileDialogFrame {
    Q_OBJECT

  public:
    OpenFileDialog(AppState& state, MessageBoxes& boxes, QWidget* parent = nullptr);

    // 0 "*.*", 1 "*.txt", 2 "*.xml", 3 "*.asc".
    void selectFilter(int index);

  private:
    void confirm() override;
    bool nameIsAFile(const QString& name);

    QComboBox* filters_;
};

}  // namespace galopex

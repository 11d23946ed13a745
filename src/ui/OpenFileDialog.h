#pragma once

#include <QDialog>
#include <string>

class QComboBox;

namespace galopex {

struct AppState;
class FileDialogPanel;
class MessageBoxes;

// frmCargaGenerica: picks an existing file. It starts in fileDialogDir; on "&Abrir" it leaves
// the trimmed name in fileDialogName, its folder in fileDialogDir and that folder's volume in
// fileDialogDrive; on "&Cancelar" (or Escape) it puts back the folder and volume it started
// with and empties fileDialogName.
class OpenFileDialog : public QDialog {
    Q_OBJECT

  public:
    OpenFileDialog(AppState& state, MessageBoxes& boxes, QWidget* parent = nullptr);

    // 0 "*.*", 1 "*.txt", 2 "*.xml", 3 "*.asc".
    void selectFilter(int index);

    void reject() override;

  private:
    void openChosenFile();
    bool nameIsAFile(const QString& name);

    AppState& state_;
    MessageBoxes& boxes_;
    std::string startDir_;
    std::string startDrive_;
    FileDialogPanel* panel_;
    QComboBox* filters_;
};

}  // namespace galopex

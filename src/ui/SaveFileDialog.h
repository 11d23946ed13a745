#pragma once

#include <QDialog>
#include <string>

namespace galopex {

struct AppState;
class FileDialogPanel;
class MessageBoxes;

// frmGuardarGenerico: picks the name to save under, asking before an existing file is replaced.
// It starts in fileDialogDir; on "&Guardar" it leaves the trimmed name in fileDialogName, its
// folder in fileDialogDir and that folder's volume in fileDialogDrive; on "&Cancelar" (or
// Escape) it puts back the folder and volume it started with and empties fileDialogName.
// No extension is ever added to the name.
class SaveFileDialog : public QDialog {
    Q_OBJECT

  public:
    SaveFileDialog(AppState& state, MessageBoxes& boxes, QWidget* parent = nullptr);

    void proposeName(const QString& name);

    void reject() override;

  private:
    void saveUnderChosenName();
    bool mayWrite(const QString& name);

    AppState& state_;
    MessageBoxes& boxes_;
    std::string startDir_;
    std::string startDrive_;
    FileDialogPanel* panel_;
};

}  // namespace galopex

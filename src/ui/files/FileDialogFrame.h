#pragma once

#include <QDialog>
#include <string>

namespace galopex {

struct AppState;
class FileDialogPanel;
class MessageBoxes;

// What the open and save dialogs share: the folder and file lists with the name box, a confirm
// and a cancel button, and the contract of the three exchange values. It starts in
// fileDialogDir; confirming leaves the trimmed name in fileDialogName, its folder in
// fileDialogDir and that folder's volume in fileDialogDrive; cancelling (button, Escape or the
// close box) puts back the folder and volume it started with and empties fileDialogName.
class FileDialogFrame : public QDialog {
    Q_OBJECT

  public:
    void reject() override;

  protected:
    FileDialogFrame(AppState& state, MessageBoxes& boxes, const QString& objectName,
                    const QString& confirmCaption, const QString& confirmName, QWidget* parent);

    // What the confirm button (or a double click on a file) does.
    virtual void confirm() = 0;
    // Leaves the chosen name and folder in the exchange values and closes.
    void choose(const QString& name);

    FileDialogPanel* panel() const { return panel_; }
    MessageBoxes& boxes() const { return boxes_; }

  private:
    AppState& state_;
    MessageBoxes& boxes_;
    std::string startDir_;
    std::string startDrive_;
    FileDialogPanel* panel_;
};

}  // namespace galopex

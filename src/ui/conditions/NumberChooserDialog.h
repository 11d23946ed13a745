#pragma once

#include <QDialog>
#include <array>

#include "conditions/NumberChoice.h"

class QKeyEvent;
class QLabel;

namespace galopex {

// frmAciertos, the number chooser: 32 cells lblAciertos_0..31, of which only lo..hi can be
// clicked or toggled from the keyboard, and cmdTodos, cmdNinguno and cmdVolver. It works on the
// selection it is given; there is no cancel, the flags as left are the result. A new chooser is
// made for every use.
class NumberChooserDialog : public QDialog {
    Q_OBJECT

  public:
    static const QColor kSelectedBackground;
    static const QColor kSelectedText;

    NumberChooserDialog(ChooserSelection& selection, const ChooserRequest& request,
                        QWidget* parent = nullptr);

    // The cell the keyboard works on.
    int currentCell() const { return current_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The cells from the keyboard, as in the forecast grid: the arrows move a framed current
    // cell over the active ones, Space toggles it, Tab leaves.
    bool cellsKey(const QKeyEvent* key);
    void moveCurrent(int n);
    void showCurrentFrame(bool shown);
    QWidget* buildCells();
    QWidget* buildButtons();
    void showSelection();

    NumberChoice choice_;
    std::array<QLabel*, NumberChoice::kCells> cells_{};
    QWidget* cellsPanel_ = nullptr;
    int current_ = 0;
};

}  // namespace galopex

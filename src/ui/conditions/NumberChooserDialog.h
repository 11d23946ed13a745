#pragma once

#include <QDialog>
#include <array>

#include "conditions/NumberChoice.h"

class QLabel;

namespace galopex {

// frmAciertos, the number chooser: 32 cells lblAciertos_0..31, of which only lo..hi can be
// clicked, and cmdTodos, cmdNinguno and cmdVolver. It works on the selection it is given; there
// is no cancel, the flags as left are the result. A new chooser is made for every use.
class NumberChooserDialog : public QDialog {
    Q_OBJECT

  public:
    static const QColor kSelectedBackground;
    static const QColor kSelectedText;

    NumberChooserDialog(ChooserSelection& selection, const ChooserRequest& request,
                        QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildCells();
    QWidget* buildButtons();
    void showSelection();

    NumberChoice choice_;
    std::array<QLabel*, NumberChoice::kCells> cells_{};
};

}  // namespace galopex

#pragma once

#include <QDialog>

class QLabel;

namespace galopex {

// frmAutor, the credits: the picture strip picICONOS, the emblem Image1 and the two-picture
// button cmdVolver (cmdVolver_0 normal, cmdVolver_1 highlighted). The pointer over the button
// lights it up, a press on picICONOS puts it out again, and a click on it closes the window.
class AuthorDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AuthorDialog(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void highlightBackButton(bool lit);

    QLabel* icons_;
    QLabel* backNormal_;
    QLabel* backLit_;
};

}  // namespace galopex

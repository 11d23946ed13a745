#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace galopex {

// The "-  GRUPO n  +" row of the editors of numbered pages (groups, rating blocks): shows the
// page and offers the buttons the page allows; a press asks the window to move by one.
class PageHeader : public QWidget {
    Q_OBJECT

  public:
    explicit PageHeader(QWidget* parent = nullptr);
    void showPage(int current, int last);

  signals:
    void moveRequested(int step);

  private:
    QLabel* number_;
    QPushButton* previous_;
    QPushButton* next_;
};

}  // namespace galopex

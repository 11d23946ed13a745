#pragma once

#include <QFrame>

namespace galopex {

// picFondoVerde: the buttons that start the calculation and open the other windows, help and
// "Acerca de ...".
class CommandsPanel : public QFrame {
    Q_OBJECT

  public:
    explicit CommandsPanel(QWidget* parent = nullptr);

  signals:
    void filtersClicked();
    void analysisClicked();
    void ownSystemsClicked();
    void printClicked();
    void calculateClicked();
    void guaranteesClicked();
    void scrutinyClicked();
    void helpClicked();
    void aboutClicked();

  private:
    void addPictureButtons();
};

}  // namespace galopex

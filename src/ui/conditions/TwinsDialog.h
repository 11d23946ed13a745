#pragma once

#include <QDialog>

#include "conditions/TwinsChoice.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace galopex {

class Session;

// The twins editor, one design for two windows: frmFiltroGemelas edits the general twins and
// switches the twins condition on at every change; frmGemelasenGrupos edits the race-5 pairs of
// the groups editor's current group. The pairs are offered from the session's forecast and
// stored only by cmdVolver.
class TwinsDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Target { General, CurrentGroup };

    TwinsDialog(Session& session, Target target, QWidget* parent = nullptr);

  private:
    void buildControls();
    QWidget* buildMoveButtons();
    void bindControls();

    void choose();
    void giveBack();
    void clear();
    void storeAndClose();
    // One entry after every change of the lists.
    void changed();
    void showLists();

    Session& session_;
    Target target_;
    int group_;
    TwinsChoice choice_;

    QListWidget* possible_ = nullptr;
    QListWidget* chosen_ = nullptr;
    QLabel* possibleCount_ = nullptr;
    QLabel* chosenCount_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QToolButton* clearAll_ = nullptr;
};

}  // namespace galopex

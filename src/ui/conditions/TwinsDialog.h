#pragma once

#include <QDialog>
#include <vector>

#include "conditions/TwinsChoice.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace galopex {

class ForecastGrid;
class Session;

// The twins editor, one design for two windows: frmFiltroGemelas edits the general twins,
// frmGemelasenGrupos the race-5 pairs of the groups editor's current group. The pairs are
// offered from the forecast; the window hands back the chosen ones, and only cmdVolver accepts
// them.
class TwinsDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Target { General, CurrentGroup };

    // `pairs` are those stored so far; `group` names the group of a CurrentGroup window.
    TwinsDialog(const ForecastGrid& grid, const std::vector<TwinPair>& pairs, Target target,
                int group = 0, QWidget* parent = nullptr);

    std::vector<TwinPair> chosenPairs() const { return choice_.chosenPairs(); }

  signals:
    // After every change of the lists.
    void pairsChanged();

  private:
    void buildControls();
    QWidget* buildMoveButtons();
    void bindControls();

    void choose();
    void giveBack();
    void clear();
    void changed();
    void showLists();

    const ForecastGrid& grid_;
    Target target_;
    TwinsChoice choice_;

    QListWidget* possible_ = nullptr;
    QListWidget* chosen_ = nullptr;
    QLabel* possibleCount_ = nullptr;
    QLabel* chosenCount_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QToolButton* clearAll_ = nullptr;
};

// The general twins editor over `parent`: every change switches the twins condition on, and the
// session takes the chosen pairs when the user goes back with cmdVolver.
void editGeneralTwins(Session& session, QWidget* parent);

}  // namespace galopex

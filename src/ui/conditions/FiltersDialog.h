#pragma once

#include <QDialog>
#include <array>

#include "conditions/FiltersHub.h"

class QCheckBox;

namespace galopex {

class Session;
class MessageBoxes;

// frmFiltros, the conditions hub: a button that opens each condition editor and beside it the
// tick (chkFiltros_0..2) that switches the condition on or off. The editors tick their box as
// they change a condition; however the hub is closed, the ticks become the stored switches.
class FiltersDialog : public QDialog {
    Q_OBJECT

  public:
    FiltersDialog(Session& session, MessageBoxes& boxes, QWidget* parent = nullptr);

    void done(int result) override;

  private:
    void addCondition(int row, const QString& name, const QString& caption, const QString& tip,
                      FilterSwitch condition, void (FiltersDialog::*openEditor)());
    void openGroups();
    void openTwins();
    void openRatings();
    void openProbabilities();
    // The one way a tick changes, whoever ticks it.
    void setTicked(FilterSwitch condition, bool on);
    void showTicks();

    Session& session_;
    MessageBoxes& boxes_;
    FiltersHub hub_;
    PerFilterSwitch<QCheckBox*> ticks_{};
};

}  // namespace galopex

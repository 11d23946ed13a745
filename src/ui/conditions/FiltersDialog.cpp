/*
 * Lays out one row per condition, an editor button with its tick, plus a probabilities button and
 * a back button, over a FiltersHub built from the session's conditions. Every tick change, whether
 * from the user or from an editor's signal, goes through setTicked, which updates the hub and
 * redraws all ticks with their signals blocked. The groups and ratings editors work on their own
 * copies, which are written to the session after they close. The twins editor writes to the
 * session itself, so the hub is stored before it runs and reloaded after.
 */
#include "ui/conditions/FiltersDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/DecimalSeparator.h"
#include "core/Session.h"
#include "ui/conditions/GroupsDialog.h"
#include "ui/conditions/RatingsDialog.h"
#include "ui/conditions/TwinsDialog.h"
#include "ui/odds/ProbabilitiesWindow.h"
#include "ui/widgets/EditorControls.h"

namespace galopex {

FiltersDialog::FiltersDialog(Session& session, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), session_(session), boxes_(boxes), hub_(session.state().conditions) {
    setObjectName(QStringLiteral("frmFiltros"));
    setWindowTitle(QStringLiteral("FILTROS"));
    auto* layout = new QGridLayout(this);
    auto* title = makeHeading(QStringLiteral("Filtros de condiciones"));
    title->setObjectName(QStringLiteral("lblTitulo"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title, 0, 0, 1, 2);
    addCondition(1, QStringLiteral("cmdGrupos"), QStringLiteral("GRUPOS"),
                 QStringLiteral("Definir grupos de carreras"), kGroupsSwitch,
                 &FiltersDialog::openGroups);
    addCondition(2, QStringLiteral("cmdGemelas"), QStringLiteral("GEMELAS"),
                 QStringLiteral("Seleccionar las gemelas a jugar en el pronóstico GENERAL"),
                 kTwinsSwitch, &FiltersDialog::openTwins);
    addCondition(3, QStringLiteral("cmdValoraciones"), QStringLiteral("VALORACIONES"),
                 QStringLiteral("Filtro valoraciones por caballos"), kRatingsSwitch,
                 &FiltersDialog::openRatings);
    // Not a condition: the player's win estimates, with no switch of their own.
    auto* chances =
        makeCommand(QStringLiteral("cmdProbabilidades"), QStringLiteral("PROBABILIDADES"),
                    QStringLiteral("Probabilidad de ganar de cada caballo"));
    layout->addWidget(chances, 4, 0);
    connect(chances, &QPushButton::clicked, this, &FiltersDialog::openProbabilities);
    auto* back = makeCommand(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"));
    layout->addWidget(back, 5, 0, 1, 2, Qt::AlignRight);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    // The boxes start from the hub's switches rather than unchecked.
    showTicks();
}

void FiltersDialog::addCondition(int row, const QString& name, const QString& caption,
                                 const QString& tip, FilterSwitch condition,
                                 void (FiltersDialog::*openEditor)()) {
    // Relies on the constructor having set a QGridLayout on the dialog before any row is added.
    auto* layout = static_cast<QGridLayout*>(this->layout());
    auto* open = makeCommand(name, caption, tip);
    open->setMinimumWidth(160);
    auto* tick = new QCheckBox;
    // The object name is the switch value less one.
    tick->setObjectName(QStringLiteral("chkFiltros_%1").arg(condition - 1));
    tick->setToolTip(QStringLiteral("Activa o desactiva este filtro"));
    ticks_[condition] = tick;
    layout->addWidget(open, row, 0);
    layout->addWidget(tick, row, 1);
    // A user toggle takes the same path as an editor's signal, so hub and boxes never disagree.
    connect(tick, &QCheckBox::toggled, this,
            [this, condition](bool on) { setTicked(condition, on); });
    connect(open, &QPushButton::clicked, this, openEditor);
}

void FiltersDialog::openGroups() {
    GroupsDialog groups(session_, boxes_, this);
    connect(&groups, &GroupsDialog::groupsSwitchedOn, this,
            [this] { setTicked(kGroupsSwitch, true); });
    // The editor closes only on whole groups, however it is closed.
    groups.exec();
    // The editor's copy replaces the session's groups whether it was accepted or rejected.
    session_.setGroups(groups.groups());
}

// The twins editor switches its condition itself, so every tick is read again afterwards. The
// ticks are stored first: what the user or the other editors ticked survives the visit.
void FiltersDialog::openTwins() {
    hub_.store(session_.state().conditions);
    editGeneralTwins(session_, this);
    hub_.reload(session_.state().conditions);
    showTicks();
}

void FiltersDialog::openRatings() {
    RatingsDialog ratings(session_, boxes_, this);
    connect(&ratings, &RatingsDialog::ratingsTyped, this,
            [this] { setTicked(kRatingsSwitch, true); });
    // The editor closes only on valid intervals, however it is closed.
    ratings.exec();
    // As with groups, the edited ratings are written back however the editor closed.
    session_.setRatings(ratings.ratings());
}

void FiltersDialog::openProbabilities() {
    // The estimates use the user's decimal separator; nothing is read back from this window.
    ProbabilitiesWindow probabilities(session_, boxes_, userDecimalSeparator(), this);
    probabilities.exec();
}

void FiltersDialog::setTicked(FilterSwitch condition, bool on) {
    hub_.setTicked(condition, on);
    showTicks();
}

void FiltersDialog::showTicks() {
    for (FilterSwitch condition : kFilterSwitches) {
        // Without the blocker setChecked would emit toggled, calling setTicked and showTicks again
        // for every box.
        const QSignalBlocker quiet(ticks_[condition]);
        ticks_[condition]->setChecked(hub_.ticked(condition));
    }
}

void FiltersDialog::done(int result) {
    // The ticks are stored before the base done, so the session already holds them when exec
    // returns to the caller.
    hub_.store(session_.state().conditions);
    QDialog::done(result);
}

}  // namespace galopex

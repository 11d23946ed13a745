/*
 * Edits the groups condition one group at a time, on a copy of the session's GroupsFilter that
 * starts at group 1. Each race box and the race-5 pairs list has a clear button and a MODIFICAR
 * button. Races and hits are picked with the number chooser over the session's shared chooser
 * selection: a request is built from the group first and the result is read back into the group
 * afterwards. Pairs are picked in a TwinsDialog seeded with the group's pairs. After each change
 * showGroup redraws the page from groups_, and both moving and closing first validate the current
 * group with groupProblem.
 */
#include "ui/conditions/GroupsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "conditions/GroupBoxTexts.h"
#include "conditions/GroupRules.h"
#include "conditions/TwinSlots.h"
#include "core/Session.h"
#include "ui/conditions/NumberChooserDialog.h"
#include "ui/conditions/TwinsDialog.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/PageHeader.h"

namespace galopex {

namespace {

const QString kModify = QStringLiteral("MODIFICAR");
const QString kEmptyRace = QStringLiteral("Inicializa esta carrera");

QLineEdit* makeReadOnlyBox(const QString& name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMinimumWidth(130);
    return box;
}

QToolButton* makeEmptyButton(const QString& name, const QWidget* styled) {
    return makePictureButton(name, kEmptyRace, QStyle::SP_DialogResetButton, styled);
}

}  // namespace

GroupsDialog::GroupsDialog(Session& session, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent),
      session_(session),
      boxes_(boxes),
      groups_(session.state().conditions.groups) {
    // The copy always opens on group 1, whatever group was current in the session.
    groups_.current = 1;
    setObjectName(QStringLiteral("frmFiltroGrupos"));
    setWindowTitle(QStringLiteral("FILTRO GRUPOS (Máx. %1)").arg(GroupsFilter::kGroups));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(buildRaces());
    layout->addWidget(buildPairs());
    layout->addWidget(buildHits());
    auto* back = makeCommand(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"),
                             QStringLiteral("Vuelve al Menú anterior"));
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(back, 0, Qt::AlignRight);
    showGroup();
}

QWidget* GroupsDialog::buildHeader() {
    header_ = new PageHeader;
    // The header's arrows arrive as a step added to the current group number.
    connect(header_, &PageHeader::moveRequested, this, &GroupsDialog::move);
    return header_;
}

QWidget* GroupsDialog::buildRaces() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int r = 1; r <= GroupsFilter::kRaces; ++r) {
        // Widgets are named from 0 while races count from 1: race 1 is txtAciertosCarrera_0 in
        // grid column 0.
        const int column = r - 1;
        auto* heading = new QHBoxLayout;
        auto* empty = makeEmptyButton(QStringLiteral("cmdTituloCARRERA_%1").arg(column), this);
        heading->addWidget(empty);
        heading->addWidget(makeHeading(QStringLiteral("CARRERA %1").arg(r)));
        heading->addStretch();
        grid->addLayout(heading, 0, column);
        races_[r] = makeReadOnlyBox(QStringLiteral("txtAciertosCarrera_%1").arg(column));
        grid->addWidget(races_[r], 1, column);
        auto* modify = makeCommand(QStringLiteral("cmdModificarCarrera_%1").arg(column), kModify);
        grid->addWidget(modify, 2, column);
        // Each lambda captures its race number, so one pair of slots serves every race.
        connect(empty, &QToolButton::clicked, this, [this, r] { clearRace(r); });
        connect(modify, &QPushButton::clicked, this, [this, r] { modifyRace(r); });
    }
    return panel;
}

QWidget* GroupsDialog::buildPairs() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QHBoxLayout;
    auto* empty = makeEmptyButton(QStringLiteral("cmdTituloGemela"), this);
    heading->addWidget(empty);
    heading->addWidget(makeHeading(QStringLiteral(" CARRERA 5")));
    heading->addStretch();
    column->addLayout(heading);
    pairs_ = new QListWidget;
    pairs_->setObjectName(QStringLiteral("lstGemelasSeleccionadas"));
    pairs_->setMaximumHeight(110);
    column->addWidget(pairs_);
    auto* modify = makeCommand(QStringLiteral("cmdModificarGemelas"), kModify);
    column->addWidget(modify, 0, Qt::AlignLeft);
    connect(empty, &QToolButton::clicked, this, &GroupsDialog::clearPairs);
    connect(modify, &QPushButton::clicked, this, &GroupsDialog::modifyPairs);
    return panel;
}

QWidget* GroupsDialog::buildHits() {
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeHeading(QStringLiteral("CARRERAS ACERTADAS EN EL GRUPO :")));
    hits_ = makeReadOnlyBox(QStringLiteral("txtAciertosGrupo"));
    row->addWidget(hits_);
    auto* modify = makeCommand(QStringLiteral("cmdModificarGrupo"), kModify);
    row->addWidget(modify);
    row->addStretch();
    connect(modify, &QPushButton::clicked, this, &GroupsDialog::modifyHits);
    return panel;
}

void GroupsDialog::choose(const ChooserRequest& request) {
    // The chooser edits session_.state().chooserSelection in place; callers read the outcome from
    // there once exec returns.
    NumberChooserDialog chooser(session_.state().chooserSelection, request, this);
    chooser.exec();
}

void GroupsDialog::modifyRace(int r) {
    auto& selection = session_.state().chooserSelection;
    // raceChoice prepares the shared selection for this race, and takeRaceChoice copies it back
    // into the group. modifyHits reuses the same selection, so each request must be followed by
    // its own take.
    choose(raceChoice(groups_, groups_.current, r, selection));
    takeRaceChoice(groups_, groups_.current, r, selection);
    showGroup();
    // Sent whatever was picked, so merely opening the race editor ticks the groups condition in
    // the hub.
    emit groupsSwitchedOn();
}

void GroupsDialog::clearRace(int r) {
    // Clearing does not touch the condition's tick.
    clearGroupRace(groups_, groups_.current, r);
    showGroup();
}

void GroupsDialog::modifyPairs() {
    const int g = groups_.current;
    TwinsDialog pairs(session_.grid, groupTwinPairs(groups_, g), TwinsDialog::Target::CurrentGroup,
                      g, this);
    // Only an accepted twins editor changes the pairs. A cancel keeps them, though the groups
    // signal below still goes out.
    if (pairs.exec() == QDialog::Accepted) storeGroupTwinPairs(groups_, g, pairs.chosenPairs());
    showGroup();
    emit groupsSwitchedOn();
}

void GroupsDialog::clearPairs() {
    clearGroupTwinPairs(groups_, groups_.current);
    showGroup();
}

void GroupsDialog::modifyHits() {
    auto& selection = session_.state().chooserSelection;
    choose(hitsChoice(groups_, groups_.current, selection));
    takeHitsChoice(groups_, groups_.current, selection);
    showGroup();
}

bool GroupsDialog::groupIsValid() {
    // An empty problem text means the group is whole; otherwise the text is shown as an error and
    // the caller stops.
    const std::string problem = groupProblem(groups_, groups_.current);
    if (!problem.empty()) boxes_.error(problem);
    return problem.empty();
}

void GroupsDialog::move(int step) {
    const int target = groups_.current + step;
    // A step off either end is ignored before any validation. From group 1 a step of -1 gives
    // target 0, and nothing happens.
    if (target < 1 || target > GroupsFilter::kGroups || !groupIsValid()) return;
    // target is within 1..kGroups at this point.
    groups_.current = static_cast<int16_t>(target);
    showGroup();
}

// Whatever closes the window, a half-made group keeps it open.
void GroupsDialog::done(int result) {
    // A refused close shows the error and never reaches the base done, so exec keeps running.
    if (groupIsValid()) QDialog::done(result);
}

void GroupsDialog::showGroup() {
    const int g = groups_.current;
    header_->showPage(g, GroupsFilter::kGroups);
    // A long list shows its start, and the whole of it as a tool tip.
    for (int r = 1; r <= GroupsFilter::kRaces; ++r) {
        const QString horses = QString::fromStdString(groupHorsesText(groups_, g, r));
        races_[r]->setText(horses);
        races_[r]->setCursorPosition(0);
        races_[r]->setToolTip(horses);
    }
    // The list is rebuilt from scratch, so pairs removed by a clear or an edit disappear.
    pairs_->clear();
    for (TwinPair pair : groupTwinPairs(groups_, g))
        pairs_->addItem(QString::fromStdString(twinPairText(pair)));
    hits_->setText(QString::fromStdString(groupHitsText(groups_, g)));
}

}  // namespace galopex

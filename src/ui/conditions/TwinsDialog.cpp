/*
 * Builds the twins window: a list of possible pairs, a list of chosen ones, buttons and double
 * clicks that move the highlighted pair between them, and a button that empties the chosen list.
 * TwinsChoice holds both lists; each move it reports, and each clear, emits pairsChanged and
 * rebuilds both lists and their counts from it. editGeneralTwins runs the general window on a copy
 * of the session's twins condition and writes the chosen pairs back only when the dialog is
 * accepted.
 */
#include "ui/conditions/TwinsDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "conditions/TwinSlots.h"
#include "core/Session.h"
#include "ui/widgets/EditorControls.h"

namespace galopex {

namespace {

// Texts that differ between the general and the group window, kept as UTF-8.
struct TwinsWindowTexts {
    const char* name;
    const char* instruction;
    const char* chosenHeading;
    const char* back;
};

const TwinsWindowTexts kGeneral{"frmFiltroGemelas",
                                "Seleccione las gemelas que desea jugar a nivel GENERAL",
                                "GEMELAS A JUGAR", "&Volver"};
const TwinsWindowTexts kGroup{"frmGemelasenGrupos",
                              "Seleccione las gemelas que desea jugar en el GRUPO",
                              "GEMELAS JUGADAS", "&VOLVER"};

// A fixed-width font; the monospace hint lets Qt fall back to any monospace font when the named
// one is missing.
QListWidget* makePairList(const QString& name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    list->setFont(fixed);
    list->setMinimumSize(150, 300);
    return list;
}

}  // namespace

TwinsDialog::TwinsDialog(const ForecastGrid& grid, const std::vector<TwinPair>& pairs,
                         Target target, int group, QWidget* parent)
    : QDialog(parent), grid_(grid), target_(target) {
    const bool general = target_ == Target::General;
    // Object names are plain ASCII, so Latin-1 suffices; only a group window's title names its
    // group.
    setObjectName(QString::fromLatin1(general ? kGeneral.name : kGroup.name));
    setWindowTitle(general ? QStringLiteral("FILTRO GEMELAS")
                           : QStringLiteral("Gemelas en GRUPO %1").arg(group));
    buildControls();
    // Binding needs every widget from buildControls, and showLists needs the choice filled, hence
    // this order.
    bindControls();
    choice_.open(pairs, grid_);
    showLists();
}

void TwinsDialog::buildControls() {
    const TwinsWindowTexts& texts = target_ == Target::General ? kGeneral : kGroup;
    auto* layout = new QGridLayout(this);
    auto* instruction = makeHeading(QString::fromUtf8(texts.instruction));
    instruction->setObjectName(QStringLiteral("lblTitulo"));
    layout->addWidget(instruction, 0, 0, 1, 3);
    layout->addWidget(makeHeading(QStringLiteral("POSIBLES GEMELAS")), 1, 0);
    layout->addWidget(makeHeading(QString::fromUtf8(texts.chosenHeading)), 1, 2);
    possible_ = makePairList(QStringLiteral("lstGemelasTotales"));
    chosen_ = makePairList(QStringLiteral("lstGemelasSeleccionadas"));
    layout->addWidget(possible_, 2, 0);
    layout->addWidget(buildMoveButtons(), 2, 1);
    layout->addWidget(chosen_, 2, 2);
    possibleCount_ = new QLabel;
    possibleCount_->setObjectName(QStringLiteral("lblTotalGemelas"));
    chosenCount_ = new QLabel;
    chosenCount_->setObjectName(QStringLiteral("lblGemelasSeleccionadas"));
    layout->addWidget(possibleCount_, 3, 0);
    layout->addWidget(chosenCount_, 3, 2);
    auto* back = makeCommand(QStringLiteral("cmdVolver"), QString::fromUtf8(texts.back),
                             QStringLiteral("Vuelve al Menú anterior"));
    layout->addWidget(back, 4, 2, Qt::AlignRight);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* TwinsDialog::buildMoveButtons() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->addStretch();
    add_ = makeCommand(QStringLiteral("cmdADD"), QStringLiteral(">"));
    remove_ = makeCommand(QStringLiteral("cmdDEL"), QStringLiteral("<"));
    for (QPushButton* button : {add_, remove_}) {
        button->setFixedWidth(40);
        column->addWidget(button);
    }
    column->addSpacing(20);
    clearAll_ = makePictureButton(QStringLiteral("imgBorrarTodas"),
                                  QStringLiteral("Elimina todas las gemelas a jugar"),
                                  QStyle::SP_TrashIcon, this);
    column->addWidget(clearAll_, 0, Qt::AlignHCenter);
    column->addStretch();
    return panel;
}

void TwinsDialog::bindControls() {
    connect(add_, &QPushButton::clicked, this, &TwinsDialog::choose);
    connect(remove_, &QPushButton::clicked, this, &TwinsDialog::giveBack);
    connect(possible_, &QListWidget::itemDoubleClicked, this, &TwinsDialog::choose);
    connect(chosen_, &QListWidget::itemDoubleClicked, this, &TwinsDialog::giveBack);
    connect(clearAll_, &QToolButton::clicked, this, &TwinsDialog::clear);
}

void TwinsDialog::choose() {
    // Nothing is emitted or redrawn unless the choice reports that a pair moved.
    if (choice_.choose(highlightedRow(possible_))) changed();
}

void TwinsDialog::giveBack() {
    if (choice_.giveBack(highlightedRow(chosen_))) changed();
}

void TwinsDialog::clear() {
    // Unlike choose and giveBack, clear counts as a change even when nothing was chosen.
    choice_.clear(grid_);
    changed();
}

void TwinsDialog::changed() {
    emit pairsChanged();
    showLists();
}

void TwinsDialog::showLists() {
    for (auto [list, texts] :
         {std::pair{possible_, &choice_.possible()}, std::pair{chosen_, &choice_.chosen()}}) {
        // Rebuilt whole, the lists keep where the user had scrolled to.
        const int scrolled = list->verticalScrollBar()->value();
        list->clear();
        for (const std::string& text : *texts) list->addItem(QString::fromStdString(text));
        // Restored after the refill; the scroll bar keeps the value within the new range, so a
        // shorter list scrolls as far as it can.
        list->verticalScrollBar()->setValue(scrolled);
    }
    possibleCount_->setText(QString::number(choice_.possible().size()));
    chosenCount_->setText(QString::number(choice_.chosen().size()));
}

void editGeneralTwins(Session& session, QWidget* parent) {
    // A copy: the session's condition changes only through setTwins below.
    TwinsFilter twins = session.state().conditions.twins;
    TwinsDialog dialog(session.grid, generalTwinPairs(twins), TwinsDialog::Target::General, 0,
                       parent);
    QObject::connect(&dialog, &TwinsDialog::pairsChanged,
                     [&session] { session.switchOn(kTwinsSwitch); });
    // A reject, from Escape or the close box, drops the chosen pairs.
    if (dialog.exec() != QDialog::Accepted) return;
    storeGeneralTwinPairs(twins, dialog.chosenPairs());
    session.setTwins(twins);
}

}  // namespace galopex

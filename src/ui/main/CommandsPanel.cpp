/*
 * Builds the green command strip: one text push button per kCommands entry in table order, then
 * the help and about picture buttons at the right end. Each button's clicked signal is wired
 * straight to one of the panel's own signals. The panel keeps no state, and whoever connects to it
 * decides what each command does.
 */
#include "ui/main/CommandsPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "ui/widgets/DimmedIcon.h"

namespace galopex {

namespace {

// One text button: its object name, a caption whose & marks the Alt shortcut letter, a tool tip,
// and the panel signal its click re-emits.
struct Command {
    const char* name;
    const char* caption;
    const char* tip;
    void (CommandsPanel::*clicked)();
};

// The order of the entries here is their left-to-right order on screen.
const Command kCommands[] = {
    {"cmdFiltros", "&FILTROS", "Activa o desactiva los filtros de condiciones",
     &CommandsPanel::filtersClicked},
    {"cmdAnalisis", "&ANALISIS", "Análisis de una combinación", &CommandsPanel::analysisClicked},
    {"cmdSistemasPropios", "&S. PROPIOS", "Sistemas Propios", &CommandsPanel::ownSystemsClicked},
    {"cmdImprimir", "&IMPRIMIR", "Imprimir una combinación", &CommandsPanel::printClicked},
    {"cmdReducir", "&CALCULAR",
     "Genera, Filtra y Reduce una combinación dependiendo de las opciones activadas",
     &CommandsPanel::calculateClicked},
    {"cmdGarantias", "&GARANTIAS", "Calcular las garantías de una combinación",
     &CommandsPanel::guaranteesClicked},
    {"cmdEscrutar", "&ESCRUTAR", "Escrutar una combinación", &CommandsPanel::scrutinyClicked},
};

}  // namespace

CommandsPanel::CommandsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("picFondoVerde"));
    // Without autoFillBackground, the palette's Window colour set below would not be painted
    // behind the buttons.
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(0, 128, 64));
    setPalette(green);
    auto* layout = new QHBoxLayout(this);
    for (const Command& command : kCommands) {
        auto* button = new QPushButton(QString::fromUtf8(command.caption));
        button->setObjectName(QString::fromLatin1(command.name));
        button->setToolTip(QString::fromUtf8(command.tip));
        button->setMinimumHeight(34);
        // clicked(bool) is connected to a signal with no arguments, so the checked flag is
        // dropped.
        connect(button, &QPushButton::clicked, this, command.clicked);
        layout->addWidget(button);
    }
    // Called after the loop, so the two picture buttons are added after the command buttons in the
    // same layout.
    addPictureButtons();
}

void CommandsPanel::addPictureButtons() {
    auto* help = new QToolButton;
    help->setObjectName(QStringLiteral("cmdAyuda"));
    help->setToolTip(QStringLiteral("Ayuda del programa"));
    // The size is set first so that withDimmedLook is given 28 by 28 rather than the default icon
    // size.
    help->setIconSize(QSize(28, 28));
    help->setIcon(
        withDimmedLook(style()->standardIcon(QStyle::SP_MessageBoxQuestion), help->iconSize()));
    auto* about = new QToolButton;
    about->setObjectName(QStringLiteral("imgAcercade"));
    about->setToolTip(QStringLiteral("Acerca de ..."));
    about->setIconSize(QSize(28, 28));
    about->setIcon(
        withDimmedLook(style()->standardIcon(QStyle::SP_MessageBoxInformation), about->iconSize()));
    layout()->addWidget(help);
    layout()->addWidget(about);
    connect(help, &QToolButton::clicked, this, &CommandsPanel::helpClicked);
    connect(about, &QToolButton::clicked, this, &CommandsPanel::aboutClicked);
}

}  // namespace galopex

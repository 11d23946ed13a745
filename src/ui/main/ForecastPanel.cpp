/*
 * Assembles the forecast column, top to bottom: the grid panel with its headings and a
 * ForecastGridWidget, a row with the grid's counts row and the colocado check box, and a row of
 * three grid tools, with spare space at the bottom. Most user input is re-emitted: grid cell
 * clicks, tool clicks and check box clicks go out as the panel's signals. showForecast pulls
 * marks, counts and the check state from a Session, while showSource and setRunning decide what is
 * visible and what is enabled. The grid must exist before the counts row is built, because that
 * row is borrowed from the grid.
 */
#include "ui/main/ForecastPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Session.h"
#include "ui/widgets/DimmedIcon.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/ForecastGridWidget.h"
#include "ui/widgets/KeepPlaceWhenHidden.h"
#include "ui/widgets/LabelColours.h"

namespace galopex {

namespace {

// A tool button with a dimmed standard icon and its caption beside it; styled supplies the style
// the icon is taken from.
QToolButton* makeTool(const char* name, const QString& tip, QStyle::StandardPixmap icon,
                      const QString& text, QWidget* styled) {
    auto* tool = new QToolButton;
    tool->setObjectName(QString::fromLatin1(name));
    tool->setToolTip(tip);
    // Nothing has set the icon size yet, so the dimmed look is made for the default size.
    tool->setIcon(withDimmedLook(styled->style()->standardIcon(icon), tool->iconSize()));
    tool->setText(text);
    tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return tool;
}

}  // namespace

ForecastPanel::ForecastPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order matters: buildCountsPanel uses grid_, which buildGridPanel creates.
    layout->addWidget(buildGridPanel());
    layout->addWidget(buildCountsPanel());
    layout->addWidget(buildTools());
    layout->addStretch();
    // These four are the widgets showSource hides, so each goes through keepPlaceWhenHidden first.
    for (QWidget* w : {countsPanel_, static_cast<QWidget*>(selectAll_),
                       static_cast<QWidget*>(clearAll_), static_cast<QWidget*>(twins_)})
        keepPlaceWhenHidden(w);
    connect(grid_, &ForecastGridWidget::cellClicked, this, &ForecastPanel::cellClicked);
    // From the grid, Tab goes to the colocado box under it, then to the grid tools.
    const QList<QWidget*> order{grid_, colocado_, selectAll_, clearAll_, twins_};
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

QFrame* ForecastPanel::buildGridPanel() {
    gridPanel_ = new QFrame;
    gridPanel_->setObjectName(QStringLiteral("picBASEporRESULTADOS"));
    gridPanel_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(gridPanel_);
    auto* forecast = makeHeading(QStringLiteral("CABALLOS PRONOSTICADOS"));
    auto* base = makeHeading(QStringLiteral("BASE"));
    auto* races = makeHeading(QStringLiteral("CARRERAS"));
    // The headings take the grid's colour for unselected text.
    for (QLabel* title : {forecast, base, races}) {
        title->setAlignment(Qt::AlignCenter);
        paintText(title, ForecastGridWidget::kUnselectedText);
    }
    auto* header = new QHBoxLayout;
    // A stretch of 1 lets the forecast heading take all the width that the BASE heading leaves.
    header->addWidget(forecast, 1);
    header->addWidget(base);
    layout->addLayout(header);
    layout->addWidget(races);
    grid_ = new ForecastGridWidget;
    layout->addWidget(grid_);
    return gridPanel_;
}

QWidget* ForecastPanel::buildCountsPanel() {
    countsPanel_ = new QWidget;
    countsPanel_->setObjectName(QStringLiteral("picNumeroApuestas"));
    auto* layout = new QHBoxLayout(countsPanel_);
    layout->setContentsMargins(11, 0, 0, 0);
    // The counts row comes from the grid widget but is laid out here, beside the check box.
    layout->addWidget(grid_->countsRow());
    grid_->countsRow()->show();
    colocado_ = new QCheckBox;
    colocado_->setObjectName(QStringLiteral("chkReducirColocado"));
    // The box starts checked with no tool tip. If the first session also holds true, showForecast
    // changes nothing, and the tip stays empty until the first click.
    colocado_->setChecked(true);
    layout->addWidget(colocado_);
    layout->addStretch();
    // clicked fires only on user action and never on setChecked, so changes made by the program go
    // through showForecast instead.
    connect(colocado_, &QCheckBox::clicked, this, [this](bool on) {
        showColocadoCheck(on);
        emit colocadoClicked(on);
    });
    return countsPanel_;
}

QWidget* ForecastPanel::buildTools() {
    auto* tools = new QWidget;
    auto* layout = new QHBoxLayout(tools);
    layout->setContentsMargins(11, 0, 0, 0);
    selectAll_ = makeTool("imgALLCarreras",
                          QStringLiteral("Selecciona todos los caballos de todas las carreras"),
                          QStyle::SP_DialogApplyButton, QStringLiteral("Todos"), this);
    clearAll_ = makeTool("imgINICarreras", QStringLiteral("Inicializa todas las carreras"),
                         QStyle::SP_DialogResetButton, QStringLiteral("Ninguno"), this);
    twins_ = makeTool("cmdSeleccionarGemelas",
                      QStringLiteral("Seleccionar las gemelas a jugar en el pronóstico GENERAL"),
                      QStyle::SP_FileDialogDetailedView, QStringLiteral("Gemelas"), this);
    // The panel watches this tool's presses for the Alt and right-button combination; see
    // eventFilter.
    twins_->installEventFilter(this);
    for (QToolButton* tool : {selectAll_, clearAll_, twins_}) layout->addWidget(tool);
    layout->addStretch();
    connect(selectAll_, &QToolButton::clicked, this, &ForecastPanel::selectAllClicked);
    connect(clearAll_, &QToolButton::clicked, this, &ForecastPanel::clearAllClicked);
    connect(twins_, &QToolButton::clicked, this, &ForecastPanel::twinsClicked);
    return tools;
}

void ForecastPanel::showForecast(const Session& session) {
    grid_->showMarks(session.grid);
    grid_->showCounts(session.grid);
    // Only a difference is applied, so a session that agrees with the box leaves both the box and
    // its tip untouched.
    if (colocado_->isChecked() != session.options.reduceColocadoChecked) {
        // This blocks every signal of the box while setChecked runs, so the program's change emits
        // nothing from it.
        const QSignalBlocker block(colocado_);
        colocado_->setChecked(session.options.reduceColocadoChecked);
        // A change made by the program (a load, the base switch) reacts as a click does.
        showColocadoCheck(session.options.reduceColocadoChecked);
    }
}

// The tool tip appears with the first click and tells the state from then on.
void ForecastPanel::showColocadoCheck(bool on) {
    colocado_->setToolTip(on ? QStringLiteral("Reducir y tratar en los filtros el colocado : "
                                              "Activado")
                             : QStringLiteral("Reducir y tratar en los filtros el colocado : "
                                              "Desactivado"));
}

void ForecastPanel::showSource(int index) {
    // Any index other than 0 counts as from file: the counts and tools are hidden, and the grid
    // stays visible but disabled.
    const bool fromScratch = index == 0;
    for (QWidget* w : {countsPanel_, static_cast<QWidget*>(selectAll_),
                       static_cast<QWidget*>(clearAll_), static_cast<QWidget*>(twins_)})
        w->setVisible(fromScratch);
    gridPanel_->setEnabled(fromScratch);
}

void ForecastPanel::setRunning(bool running, int source) {
    // The grid is enabled only when no run is going on and the source is 0. For example, running
    // false with source 1 keeps it disabled, as showSource does.
    gridPanel_->setEnabled(!running && source == 0);
    for (QWidget* w : {static_cast<QWidget*>(colocado_), static_cast<QWidget*>(selectAll_),
                       static_cast<QWidget*>(clearAll_), static_cast<QWidget*>(twins_)})
        w->setEnabled(!running);
}

bool ForecastPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only presses on the twins tool are examined; everything else passes through.
    if (watched != twins_ || event->type() != QEvent::MouseButtonPress) return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    // The modifiers must equal Alt exactly, so Alt with Shift and the right button does nothing.
    if (press->button() != Qt::RightButton || press->modifiers() != Qt::AltModifier) return false;
    emit authorRequested();
    // Returning true keeps this press from reaching the tool button.
    return true;
}

}  // namespace galopex

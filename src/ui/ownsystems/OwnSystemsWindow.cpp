/*
 * A dialog for own systems: the user loads a bet file on a background worker, marks horses in a
 * grid, and then prints, saves or views the system built from both. The constructor stacks three
 * panels (file, grid, buttons) and connects the worker. Progress reports refresh the bet count,
 * and finishing re-enables the window that loadSystem disabled. Each output command first calls
 * produce, which builds the system from system_ and grid_ into the session state; the command then
 * reads state.finalBets and state.finalCount. While a load runs, loadSystem, done and closeEvent
 * all refuse to act.
 */
#include "ui/ownsystems/OwnSystemsWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <new>

#include "core/Session.h"
#include "files/bets/BetLines.h"
#include "files/reports/ReportFile.h"
#include "ownsystems/SystemGeneration.h"
#include "ui/files/FileChooser.h"
#include "ui/messages/DocumentOpener.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/messages/ReportViewer.h"
#include "ui/printing/PrintWindow.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/ForecastGridWidget.h"
#include "ui/widgets/JobWorker.h"

namespace galopex {

namespace {

// Dialog titles and the proposed save name, handed to the file chooser as C strings.
const char* const kOpenTitle = "Abrir Fichero";
const char* const kSaveTitle = "Guardar el Sistema Propio en ASCII";
const char* const kSavedName = "SistemaPropio.txt";
// Filter index passed to chooseFileToOpen when picking the file to load.
constexpr int kTxtFilter = 1;

}  // namespace

// The worker gets the same message boxes as the window, so it reports through the same channel.
OwnSystemsWindow::OwnSystemsWindow(Session& session, MessageBoxes& boxes, FileChooser& chooser,
                                   DocumentOpener& opener, QWidget* parent)
    : QDialog(parent),
      session_(session),
      boxes_(boxes),
      chooser_(chooser),
      opener_(opener),
      worker_(boxes) {
    setObjectName(QStringLiteral("frmSistemasPropios"));
    setWindowTitle(QStringLiteral("SISTEMAS PROPIOS"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFilePanel());
    layout->addWidget(buildGridPanel());
    layout->addWidget(buildButtons());
    // Each progress report replaces the label with the number imported so far, so the count climbs
    // while the file loads.
    connect(&worker_, &JobWorker::progressed, this, [this](const Progress& progress) {
        loadedCount_->setText(QString::number(progress.imported()));
    });
    // Re-enables the window that loadSystem disabled just before starting the job.
    connect(&worker_, &JobWorker::finished, this, [this] { setEnabled(true); });
    // Draws the default grid_ once so the widget starts out in step with the model.
    showGrid();
}

OwnSystemsWindow::~OwnSystemsWindow() = default;

// Checked by loadSystem, done and closeEvent, so no second load starts and the window cannot close
// mid-load.
bool OwnSystemsWindow::loading() const {
    return worker_.running();
}

// Row 0 holds the read-only file box across two columns with the open button; row 1 holds the
// count; row 2 holds the plain and sorted shapes side by side. Only showLoaded writes the file
// box.
QWidget* OwnSystemsWindow::buildFilePanel() {
    auto* panel = new QWidget;
    auto* layout = new QGridLayout(panel);
    fileBox_ = new QLineEdit;
    fileBox_->setObjectName(QStringLiteral("txtFicheroASCII"));
    fileBox_->setReadOnly(true);
    auto* open = new QToolButton;
    open->setObjectName(QStringLiteral("cmdDesdeFichero"));
    open->setToolTip(QStringLiteral("Abrir una combinación en ASCII"));
    open->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    connect(open, &QToolButton::clicked, this, &OwnSystemsWindow::loadSystem);
    loadedCount_ = named(new QLabel(QStringLiteral("0")), QStringLiteral("lblApuCargadas"));
    shape_ = named(new QLabel, QStringLiteral("lblTipoSistemaImportado"));
    sortedShape_ = named(new QLabel, QStringLiteral("lblTipoSistemaImportadoORDENADO"));
    layout->addWidget(
        named(new QLabel(QStringLiteral("Abrir fichero en ASCII :")), QStringLiteral("Label12")), 0,
        0);
    layout->addWidget(fileBox_, 0, 1, 1, 2);
    layout->addWidget(open, 0, 3);
    layout->addWidget(
        named(new QLabel(QStringLiteral("Apuestas cargadas :")), QStringLiteral("lblApuestas")), 1,
        0);
    layout->addWidget(loadedCount_, 1, 1);
    layout->addWidget(
        named(new QLabel(QStringLiteral("Tipo Sistema cargado :")), QStringLiteral("Label1")), 2,
        0);
    layout->addWidget(shape_, 2, 1);
    layout->addWidget(sortedShape_, 2, 2);
    return panel;
}

// The counts row is placed in this panel's layout under the grid (column 1), with the clear button
// beside it in column 0.
QWidget* OwnSystemsWindow::buildGridPanel() {
    auto* panel = new QWidget;
    auto* layout = new QGridLayout(panel);
    gridWidget_ = new ForecastGridWidget;
    gridWidget_->countsRow()->show();
    auto* clear = new QToolButton;
    clear->setObjectName(QStringLiteral("imgInicializarResultados"));
    clear->setToolTip(QStringLiteral("Inicializa todos los resultados"));
    clear->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    connect(clear, &QToolButton::clicked, this, &OwnSystemsWindow::clearGrid);
    // The widget reports the clicked cell as (p, h), which clickCell passes straight to grid_.
    connect(gridWidget_, &ForecastGridWidget::cellClicked, this, &OwnSystemsWindow::clickCell);
    layout->addWidget(named(new QLabel(QStringLiteral("CARRERAS")), QStringLiteral("Label9")), 0,
                      0);
    layout->addWidget(
        named(new QLabel(QStringLiteral("CABALLOS PRONOSTICADOS")), QStringLiteral("Label10")), 0,
        1);
    layout->addWidget(gridWidget_, 1, 1);
    layout->addWidget(gridWidget_->countsRow(), 2, 1);
    layout->addWidget(clear, 2, 0);
    return panel;
}

// The stretch comes first, so the four commands sit at the right in order print, save, view, back.
QWidget* OwnSystemsWindow::buildButtons() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    auto* print = makeCommand(QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"),
                              QStringLiteral("Imprime el Sistema Propio generado"));
    auto* save = makeCommand(QStringLiteral("cmdGuardar"), QStringLiteral("&Guardar"),
                             QStringLiteral("Guarda en ASCII el Sistema Propio generado"));
    auto* view = makeCommand(
        QStringLiteral("cmdVer"), QStringLiteral("V&er"),
        QStringLiteral("Muestra en el Bloc de Notas en formato ASCII el Sistema Propio generado"));
    auto* back = makeCommand(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"),
                             QStringLiteral("Vuelve al menú anterior"));
    connect(print, &QPushButton::clicked, this, &OwnSystemsWindow::printSystem);
    connect(save, &QPushButton::clicked, this, &OwnSystemsWindow::saveSystem);
    connect(view, &QPushButton::clicked, this, &OwnSystemsWindow::viewSystem);
    // "&Volver" goes through the overridden done, so its loading check and session release apply
    // here too.
    connect(back, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    layout->addStretch();
    for (QPushButton* b : {print, save, view, back}) layout->addWidget(b);
    return row;
}

// Only the model changes here; the system is built from grid_ later, when produce runs.
void OwnSystemsWindow::clickCell(int p, int h) {
    grid_.toggleCounted(p, h);
    showGrid();
}

void OwnSystemsWindow::clearGrid() {
    grid_.clear();
    showGrid();
}

// Redraws both marks and counts, because one toggle changes the count of its row as well.
void OwnSystemsWindow::showGrid() {
    gridWidget_->showMarks(grid_);
    gridWidget_->showCounts(grid_);
}

// A cancelled chooser returns before anything is reset, so the previous system and labels stay.
// Otherwise the name is kept, the labels go back to 0 and blank, and the window is disabled until
// the worker finishes.
void OwnSystemsWindow::loadSystem() {
    if (loading()) return;
    AppState& state = session_.state();
    const ChosenFile file = chooser_.chooseFileToOpen(state, kOpenTitle, kTxtFilter);
    if (file.cancelled()) return;
    fileName_ = file.name;
    loadedCount_->setText(QStringLiteral("0"));
    shape_->clear();
    sortedShape_->clear();
    setEnabled(false);
    // The labels tell what was loaded before any warning of the load is shown.
    worker_.start(
        [path = file.path, &state](Progress& progress, Notifier& notifier) {
            LoadedSystem system;
            loadOwnSystem(state, system, path, progress, notifier);
            return system;
        },
        [this](LoadedSystem system) {
            system_ = system;
            showLoaded();
        });
}

// A failed load leaves no name of an earlier file beside its count of 0.
void OwnSystemsWindow::showLoaded() {
    loadedCount_->setText(QString::number(system_.count));
    if (!system_.loaded) {
        fileBox_->clear();
        return;
    }
    fileBox_->setText(QString::fromStdString(fileName_));
    shape_->setText(QString::fromStdString(shapeText(system_.shape)));
    sortedShape_->setText(QString::fromStdString(sortedShapeText(system_.shape)));
    sortedShape_->show();
}

// Returns produceOwnSystem's answer. Running out of memory while generating becomes an error box
// and false, so every command stops quietly instead of letting the exception leave the slot.
bool OwnSystemsWindow::produce() {
    try {
        return produceOwnSystem(session_.state(), system_, grid_, boxes_);
    } catch (const std::bad_alloc&) {
        boxes_.error(kOwnSystemMemoryMessage);
        return false;
    }
}

// The print window gets the loaded file's name and this window's grid, so its summary counts these
// horses. The modal exec returns only when the user leaves through "&Volver".
void OwnSystemsWindow::printSystem() {
    if (!produce()) return;
    PrintWindow print(session_, boxes_, chooser_, this);
    print.showSystem(QString::fromStdString(fileName_), grid_);
    print.exec();
}

// The list is generated before the chooser opens, so cancelling still leaves the new list in the
// session but writes no file.
void OwnSystemsWindow::saveSystem() {
    if (!produce()) return;
    AppState& state = session_.state();
    const ChosenFile file = chooser_.chooseFileToSave(state, kSaveTitle, kSavedName);
    if (file.cancelled()) return;
    writeBetLines(state.finalBets, state.finalCount, file.path, boxes_);
}

// The text comes from the list that produce just built, not from anything generated earlier.
void OwnSystemsWindow::viewSystem() {
    if (!produce()) return;
    const AppState& state = session_.state();
    showReport(reportPath(kOwnSystemReportName), betLinesText(state.finalBets, state.finalCount),
               boxes_, opener_);
}

// However the window closes, the session keeps no final or imported list of it.
void OwnSystemsWindow::done(int result) {
    // While a load runs, neither "&Volver" nor a close does anything.
    if (loading()) return;
    session_.leaveOwnSystems();
    // Clears the loaded system, so reopening the window later starts without it.
    system_ = LoadedSystem{};
    QDialog::done(result);
}

// While loading, the close is ignored and the window stays. Otherwise done releases the session
// before the event is accepted.
void OwnSystemsWindow::closeEvent(QCloseEvent* event) {
    if (loading()) {
        event->ignore();
        return;
    }
    done(QDialog::Rejected);
    event->accept();
}

}  // namespace galopex

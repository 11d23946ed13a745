/*
 * Runs the scrutiny dialog. The user picks a winning horse for each position; check scrutinises
 * the final list against the session's winning column and keeps the result. The bet grid, the
 * prize summary and the coverage boxes then show that result. Each combo change goes straight to
 * the session, but nothing is rechecked until Comprobar or the report button calls check. Page
 * turns go through pages_, which check rebuilds for every new result, and done writes each combo's
 * index back to the session as the window closes.
 */
#include "ui/checking/ScrutinyWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <new>
#include <utility>

#include "checking/ForecastCoverage.h"
#include "checking/PrizeSummary.h"
#include "checking/PrizesReport.h"
#include "core/RaceLabels.h"
#include "core/Session.h"
#include "core/ShortageMessages.h"
#include "files/reports/ReportFile.h"
#include "ui/checking/ScrutinyBetGrid.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/messages/ReportViewer.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/KeyFilters.h"
#include "ui/widgets/LabelColours.h"
#include "ui/widgets/ShownText.h"

namespace galopex {

// Colours of the coverage box under each list: green when forecastCoverage marks that position
// covered, red otherwise.
const QColor ScrutinyWindow::kCovered{0, 255, 0};
const QColor ScrutinyWindow::kNotCovered{255, 0, 0};

ScrutinyWindow::ScrutinyWindow(Session& session, MessageBoxes& boxes, DocumentOpener& opener,
                               QWidget* parent)
    : QDialog(parent),
      session_(session),
      boxes_(boxes),
      opener_(opener),
      betCount_(session.state().finalCount),
      pages_(betCount_) {
    setObjectName(QStringLiteral("frmEscrutar"));
    setWindowTitle(QStringLiteral("ESCRUTAR"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildWinningColumn());
    layout->addWidget(buildPageArea(), 1);
    layout->addWidget(buildCommands());
    // The first check runs only after every widget exists, because it fills the grid, the summary,
    // the range label and the navigation buttons.
    check();
}

QWidget* ScrutinyWindow::buildWinningColumn() {
    auto* group = new QGroupBox(QStringLiteral("Caballos ganadores"));
    group->setObjectName(QStringLiteral("picColumnaGanadora"));
    auto* grid = new QGridLayout(group);
    QStringList horses;
    for (int h = 1; h <= kHorses; ++h) horses << QString::number(h);
    for (int p = 1; p <= kPositions; ++p) {
        auto* race = new QLabel(shownText(kRaceLabels[p - 1]));
        race->setObjectName(QStringLiteral("lblCarrera_%1").arg(p - 1));
        auto* list = new QComboBox;
        list->setObjectName(QStringLiteral("cboColumnaGanadora_%1").arg(p - 1));
        list->addItems(horses);
        // The main window's choice is the column checked when the window opens.
        list->setCurrentIndex(session_.winningColumnLists[p]);
        // The session gets the combo index plus one because index 0 holds horse 1.
        session_.chooseWinningHorse(p, list->currentIndex() + 1);
        // The connection is made after the starting index is set, so that index reaches the
        // session only once, through the direct call above.
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, p](int index) { chooseWinningHorse(p, index); });
        auto* box = new QLabel;
        box->setObjectName(QStringLiteral("lblColores_%1").arg(p - 1));
        box->setFrameShape(QFrame::Box);
        box->setFixedHeight(14);
        grid->addWidget(race, 0, p - 1);
        grid->addWidget(list, 1, p - 1);
        grid->addWidget(box, 2, p - 1);
        // lists_ and coverage_ are indexed from 1, like positions.
        lists_[p] = list;
        coverage_[p] = box;
    }
    auto* legend =
        new QLabel(QStringLiteral("Carreras acertadas (VERDE: Acertada; ROJO: Fallada)"));
    legend->setObjectName(QStringLiteral("lblLeyendaColores"));
    grid->addWidget(legend, 3, 0, 1, kPositions);
    return group;
}

QWidget* ScrutinyWindow::buildPageArea() {
    auto* area = new QWidget;
    auto* columns = new QHBoxLayout(area);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    grid_ = new ScrutinyBetGrid;
    left->addWidget(grid_);
    left->addWidget(buildNavigation());
    left->addStretch();
    columns->addLayout(left);
    columns->addWidget(buildSummary(), 1);
    return area;
}

// turnPage is a pointer to a ScrutinyPages member, so one helper makes all four buttons. Each
// click moves pages_ and redraws the page.
QToolButton* ScrutinyWindow::makeNavigationButton(const char* name, const char* tip,
                                                  QStyle::StandardPixmap icon,
                                                  void (ScrutinyPages::*turnPage)()) {
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setIcon(style()->standardIcon(icon));
    button->setIconSize(QSize(22, 22));
    connect(button, &QToolButton::clicked, this, [this, turnPage] {
        (pages_.*turnPage)();
        showPage();
    });
    return button;
}

QWidget* ScrutinyWindow::buildNavigation() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    range_ = new QLabel;
    range_->setObjectName(QStringLiteral("lblNumeroBoleto"));
    range_->setMinimumWidth(120);
    row->addWidget(range_);
    row->addWidget(makeNavigationButton("cmdPrimero", "Apuesta primera",
                                        QStyle::SP_MediaSkipBackward, &ScrutinyPages::first));
    // back_ and advance_ are kept so that showPage can enable or disable them. The first and last
    // buttons are not kept, and no code here disables them.
    back_ = makeNavigationButton("cmdRetroceder", "Retroceder apuestas",
                                 QStyle::SP_MediaSeekBackward, &ScrutinyPages::back);
    advance_ = makeNavigationButton("cmdAvanzar", "Avanzar apuestas", QStyle::SP_MediaSeekForward,
                                    &ScrutinyPages::advance);
    row->addWidget(back_);
    row->addWidget(advance_);
    row->addWidget(makeNavigationButton("cmdUltimo", "Apuesta última", QStyle::SP_MediaSkipForward,
                                        &ScrutinyPages::last));
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("Ir Nº Apuesta :")));
    goTo_ = new QLineEdit;
    goTo_->setObjectName(QStringLiteral("txtIrApuesta"));
    goTo_->setMaximumWidth(80);
    // The key filter lets only digits and Enter into the field. Enter then raises returnPressed,
    // which runs goToBet.
    NumericKeyFilter::install(goTo_, NumericKeyFilter::Kind::DigitsAndEnter);
    connect(goTo_, &QLineEdit::returnPressed, this, &ScrutinyWindow::goToBet);
    row->addWidget(goTo_);
    row->addStretch();
    return bar;
}

QWidget* ScrutinyWindow::buildSummary() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeHeading(QStringLiteral("PREMIOS")));
    prizes_ = new QPlainTextEdit;
    prizes_->setObjectName(QStringLiteral("txtPremios"));
    prizes_->setReadOnly(true);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    prizes_->setFont(fixed);
    prizes_->setMinimumWidth(170);
    // Room for its ten lines and no more.
    prizes_->setFixedHeight(QFontMetrics(fixed).lineSpacing() * 11 + 12);
    column->addWidget(prizes_);
    column->addStretch();
    return panel;
}

QWidget* ScrutinyWindow::buildCommands() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* note = new QLabel(QStringLiteral(
        "Nota : Si se ha retirado algún caballo, puede que el escrutinio mostrado no sea real."));
    note->setObjectName(QStringLiteral("lblNota"));
    note->setToolTip(QStringLiteral("Para más información consulte la normativa del LAE"));
    note->setWordWrap(true);
    auto* checkButton = new QPushButton(QStringLiteral("&Comprobar"));
    checkButton->setObjectName(QStringLiteral("cmdComprobar"));
    auto* report = makeReportButton(
        QStringLiteral("cmdVerBoletosPremiados"),
        QStringLiteral("Ver informe de número de apuestas premiadas en el Bloc de Notas"), this);
    auto* back = new QPushButton(QStringLiteral("&Volver"));
    back->setObjectName(QStringLiteral("cmdVolver"));
    // Enter belongs to "Ir Nº Apuesta :", never to a default button.
    for (QPushButton* button : {checkButton, back}) button->setAutoDefault(false);
    row->addWidget(note, 1);
    row->addWidget(checkButton);
    row->addWidget(report);
    row->addWidget(back);
    connect(checkButton, &QPushButton::clicked, this, &ScrutinyWindow::check);
    connect(report, &QToolButton::clicked, this, &ScrutinyWindow::showPrizesReport);
    connect(back, &QPushButton::clicked, this, &ScrutinyWindow::accept);
    return bar;
}

// Combo index 0 is horse 1, so the horse is index + 1. The grid and the prizes stay as they are
// until the next check.
void ScrutinyWindow::chooseWinningHorse(int p, int index) {
    session_.chooseWinningHorse(p, index + 1);
}

void ScrutinyWindow::check() {
    const AppState& state = session_.state();
    ScrutinyResult result;
    try {
        // On bad_alloc nothing is replaced: result_, checkedColumn_, the session's prize counts
        // and pages_ all keep the previous check.
        result = scrutinise(state.finalBets, betCount_, state.winningColumn);
    } catch (const std::bad_alloc&) {
        // The last check stays shown.
        boxes_.error(kNoMemoryToFinish);
        return;
    }
    // The winning column is copied into checkedColumn_ so that page turns compare the bets with
    // the column that was checked, even if a list changes afterwards.
    showCoverage();
    checkedColumn_ = state.winningColumn;
    result_ = std::move(result);
    // The session is given the prize counts after every check that succeeds.
    session_.keepPrizeCounts(result_.counts);
    // The grid is cleared first so that no row of the previous check stays painted.
    grid_->clear();
    prizes_->setPlainText(shownLines(prizeSummaryText(result_.betCount(), result_.counts)));
    // pages_ is rebuilt for the new result's bet count before the page is drawn.
    pages_ = ScrutinyPages(result_.betCount());
    showPage();
}

void ScrutinyWindow::showCoverage() {
    const auto covered = forecastCoverage(session_.grid, session_.state().winningColumn);
    for (int p = 1; p <= kPositions; ++p)
        paintBackground(coverage_[p], covered[p] ? kCovered : kNotCovered);
}

void ScrutinyWindow::showPage() {
    range_->setText(QString::fromStdString(pages_.rangeText()));
    // The page is drawn from result_ and checkedColumn_, never from the lists as they stand now.
    // Advance and back are enabled only as far as pages_ allows.
    grid_->showPage(pages_, result_, session_.state().finalBets, checkedColumn_);
    advance_->setEnabled(pages_.canAdvance());
    back_->setEnabled(pages_.canGoBack());
}

void ScrutinyWindow::goToBet() {
    // goToBet parses the typed text itself. On failure the out-of-range message is shown and the
    // field is reset to the bet in the first row of the current page.
    if (pages_.goToBet(goTo_->text().toStdString())) {
        showPage();
        return;
    }
    boxes_.error(pages_.outOfRangeMessage());
    goTo_->setText(QString::number(pages_.betInRow(0)));
}

void ScrutinyWindow::showPrizesReport() {
    // The report always follows a fresh check, so it reflects the lists as they are now rather
    // than the last Comprobar. If that check runs out of memory, the report uses the previous
    // result.
    check();
    showReport(reportPath(kPrizesReportName), prizesReportText(result_), boxes_, opener_);
}

// done runs for Volver, for Escape and for the close box, so each combo's index is written back as
// the session's list index whichever way the window shuts.
void ScrutinyWindow::done(int result) {
    for (int p = 1; p <= kPositions; ++p) session_.chooseWinningList(p, lists_[p]->currentIndex());
    QDialog::done(result);
}

}  // namespace galopex

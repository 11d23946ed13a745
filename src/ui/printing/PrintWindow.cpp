/*
 * A print dialog for the session's final bet list. The constructor builds a left column
 * (information and configuration), a right column (options and preview) and a button row, then
 * connects the controls and calls load, which reads the session. A coupon print runs as follows:
 * printChosen settles the coupons and destination, startPrint reads the offsets and starts the
 * worker, followPrint moves the preview along a shared atomic coupon number, and endPrint reports
 * the result. The summary page prints straight away on the calling thread. The window only leaves
 * through goBack, which stores the offsets back into the session and sets leaving_.
 */
#include "ui/printing/PrintWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "checking/PercentText.h"
#include "core/DecimalSeparator.h"
#include "core/Session.h"
#include "printing/CouponPrice.h"
#include "printing/CouponSheet.h"
#include "printing/PrintFailure.h"
#include "printing/PrintOffsets.h"
#include "printing/PrintSummary.h"
#include "printing/painter/CouponPrintJob.h"
#include "ui/files/FileChooser.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/printing/CouponPreview.h"
#include "ui/printing/ReverseHelpDialog.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/JobWorker.h"
#include "ui/widgets/KeepPlaceWhenHidden.h"
#include "ui/widgets/KeyFilters.h"

namespace galopex {

namespace {

// Asked only when the "all coupons" option is chosen; answering no prints nothing and shows no
// error.
const char* const kAskAll = "¿ IMPRIMIR TODOS LOS BOLETOS ?";
const char* const kCouponsPdfTitle = "Guardar los boletos en un fichero PDF";
const char* const kSummaryPdfTitle = "Guardar el resumen en un fichero PDF";

// A narrow box with a numeric key filter: Signed for the two offsets, Digits for the coupon
// numbers.
QLineEdit* numberBox(const char* name, NumericKeyFilter::Kind kind) {
    auto* box = named(new QLineEdit, name);
    box->setMaximumWidth(90);
    NumericKeyFilter::install(box, kind);
    return box;
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

// summaryGrid_ starts at the session's grid, and showSystem may point it elsewhere. body_ wraps
// both columns so lockForPrint can disable them in one call, while the button row stays outside
// it. load runs last because it fills controls that must already exist.
PrintWindow::PrintWindow(Session& session, MessageBoxes& boxes, FileChooser& chooser,
                         QWidget* parent)
    : QDialog(parent),
      session_(session),
      boxes_(boxes),
      chooser_(chooser),
      summaryGrid_(&session.grid),
      worker_(boxes) {
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("PANEL DE IMPRESION"));
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildInformation());
    left->addWidget(buildConfiguration());
    auto* right = new QVBoxLayout;
    right->addWidget(buildOptions());
    preview_ = new CouponPreview;
    right->addWidget(preview_);
    columns->addLayout(left);
    columns->addLayout(right);
    body_ = new QWidget;
    body_->setLayout(columns);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body_);
    layout->addWidget(buildButtons());
    connectControls();
    load();
}

PrintWindow::~PrintWindow() = default;

bool PrintWindow::printing() const {
    return worker_.running();
}

// connectControls ran in the constructor, so changing the name here redraws coupon 1 with it. The
// grid is kept by pointer, so it must outlive the summary printed from this window.
void PrintWindow::showSystem(const QString& name, const ForecastGrid& grid) {
    baseName_->setText(name);
    summaryGrid_ = &grid;
}

// The base name stays editable; style and the summary read its current text each time.
QGroupBox* PrintWindow::buildInformation() {
    auto* panel = named(new QGroupBox(QStringLiteral("Información General")), "picInformacion");
    auto* form = new QFormLayout(panel);
    baseName_ = named(new QLineEdit, "txtNombreQuinielaBase");
    couponsLabel_ = named(new QLabel, "lblBoletos");
    price_ = named(new QLabel, "lblPrecio");
    summary_ = named(new QPushButton(QStringLiteral("Resumen")), "cmdImprimirResumen",
                     "Imprime un resumen con la información general de la combinación");
    form->addRow(QStringLiteral("BASE       :"), baseName_);
    form->addRow(QStringLiteral("BOLETOS :"), couponsLabel_);
    form->addRow(QStringLiteral("PRECIO    :"), price_);
    form->addRow(QString(), summary_);
    return panel;
}

QGroupBox* PrintWindow::buildConfiguration() {
    auto* panel = named(new QGroupBox(QStringLiteral("Configuración Boletos")), "picConfiguracion");
    auto* form = new QFormLayout(panel);
    printers_ = named(new QComboBox, "cboNombreImpresora");
    orientation_ = named(new QComboBox, "cboOrientacion");
    orientation_->addItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    paper_ = named(new QComboBox, "cboTipoPapel");
    paper_->addItems({QStringLiteral("Boletos Oficiales"), QStringLiteral("Papel en Blanco"),
                      QStringLiteral("Reverso Boletos")});
    form->addRow(QStringLiteral("IMPRESORA :"), printers_);
    form->addRow(QStringLiteral("ORIENTACION :"), orientation_);
    form->addRow(QStringLiteral("TIPO DE PAPEL :"), paper_);
    form->addRow(buildOffsets());
    return panel;
}

// Both offsets accept a sign. load fills them from the session, readOffsets checks them for a
// print, and goBack keeps them.
QWidget* PrintWindow::buildOffsets() {
    auto* panel = named(new QFrame, "picReversoBoletos");
    auto* form = new QFormLayout(panel);
    QFont courier(QStringLiteral("Courier New"));
    left_ = numberBox("txtAnchuraREVERSOBOLETOS", NumericKeyFilter::Kind::Signed);
    top_ = numberBox("txtAlturaREVERSOBOLETOS", NumericKeyFilter::Kind::Signed);
    for (QLineEdit* box : {left_, top_}) {
        box->setFont(courier);
        box->setToolTip(QStringLiteral("Permite valores negativos"));
    }
    auto* leftCaption = new QLabel(QStringLiteral("1. Margen Izquierdo :"));
    leftCaption->setToolTip(
        QStringLiteral("Distancia entre el margen izquierdo del boleto y la "
                       "primera cruz (permite valores negativos)"));
    auto* topCaption = new QLabel(QStringLiteral("2. Margen Superior  :"));
    topCaption->setToolTip(
        QStringLiteral("Distancia entre el margen superior del boleto y la "
                       "primera cruz (permite valores negativos)"));
    helpPicture_ = named(new QPushButton(QStringLiteral("?")), "cmdGraficoAyudaImpresionReverso",
                         "Gráfico de ayuda explicando los valores de configuración");
    form->addRow(leftCaption, left_);
    form->addRow(topCaption, top_);
    form->addRow(QString(), helpPicture_);
    return panel;
}

// The order of the radio buttons is a rule: chooseOption and chosenCoupons read index 0 as all, 1
// as an interval and 2 as one coupon. Each toggle of the header box redraws coupon 1.
QGroupBox* PrintWindow::buildOptions() {
    auto* panel = named(new QGroupBox(QStringLiteral("Opciones de Impresión")), "picNumeroBoletos");
    auto* layout = new QVBoxLayout(panel);
    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(new QLabel(QStringLiteral("Imprimir Cabecera y Nº Boleto ......... :")));
    header_ = named(new QCheckBox, "chkCabeceraBoleto");
    header_->setChecked(true);
    headerRow->addWidget(header_);
    headerRow->addStretch();
    layout->addLayout(headerRow);
    const char* captions[] = {"IMPRIMIR TODOS LOS BOLETOS", "IMPRIMIR UN INTERVALO DE BOLETOS",
                              "IMPRIMIR UN SOLO BOLETO"};
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(QString::fromUtf8(captions[i]));
        options_[i]->setObjectName(QStringLiteral("optImBoletos_%1").arg(i));
        layout->addWidget(options_[i]);
    }
    options_[0]->setChecked(true);
    layout->addWidget(buildChoiceBoxes());
    return panel;
}

QWidget* PrintWindow::buildChoiceBoxes() {
    auto* boxes = new QWidget;
    // Both boxes share one place that is always kept: choosing an option neither grows nor
    // shrinks the window.
    auto* layout = new QGridLayout(boxes);
    // Both boxes sit in cell (0, 0). chooseOption makes at most one of them visible.
    interval_ = named(new QWidget, "picIntervalo");
    auto* intervalRow = new QHBoxLayout(interval_);
    first_ = numberBox("txtPriBoleto", NumericKeyFilter::Kind::Digits);
    last_ = numberBox("txtUltBoleto", NumericKeyFilter::Kind::Digits);
    intervalRow->addWidget(new QLabel(QStringLiteral("INTERVALO :")));
    intervalRow->addWidget(first_);
    intervalRow->addWidget(last_);
    intervalRow->addStretch();
    single_ = named(new QWidget, "picNBoleto");
    auto* singleRow = new QHBoxLayout(single_);
    number_ = numberBox("txtNBoleto", NumericKeyFilter::Kind::Digits);
    singleRow->addWidget(new QLabel(QStringLiteral("Nº DE BOLETO A IMPRIMIR :")));
    singleRow->addWidget(number_);
    next_ = named(new QPushButton(QStringLiteral("Imp. &Sigu.")), "cmdImprimirBoletoSiguiente",
                  "Imprime el siguiente boleto");
    singleRow->addWidget(next_);
    singleRow->addStretch();
    layout->addWidget(interval_, 0, 0);
    layout->addWidget(single_, 0, 0);
    keepPlaceWhenHidden(interval_);
    keepPlaceWhenHidden(single_);
    // All hidden at start, which matches option 0 being checked.
    interval_->hide();
    single_->hide();
    next_->hide();
    return boxes;
}

QWidget* PrintWindow::buildButtons() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    print_ = named(new QPushButton(QStringLiteral("&Imprimir")), "cmdImprimir");
    back_ = named(new QPushButton(QStringLiteral("&Volver")), "cmdVolver");
    printProgress_ = named(new QLabel, "lblProgresoImpresion");
    stop_ = named(new QPushButton(QStringLiteral("Detener")), "cmdDetener",
                  "Detiene la impresión tras el boleto que se está imprimiendo");
    // Only lockForPrint(true) enables it, so "Detener" works only while coupons print.
    stop_->setEnabled(false);
    layout->addWidget(printProgress_);
    layout->addStretch();
    layout->addWidget(stop_);
    layout->addWidget(print_);
    layout->addWidget(back_);
    return row;
}

void PrintWindow::connectControls() {
    for (int i = 0; i < 3; ++i)
        connect(options_[i], &QRadioButton::clicked, this, [this, i] { chooseOption(i); });
    // The tooltip follows the choice, so a printer name too long for the box can still be read.
    connect(printers_, &QComboBox::currentTextChanged, printers_, &QComboBox::setToolTip);
    connect(header_, &QCheckBox::toggled, this, [this] { showCoupon(1); });
    connect(baseName_, &QLineEdit::textChanged, this, [this] { showCoupon(1); });
    connect(print_, &QPushButton::clicked, this, &PrintWindow::printChosen);
    connect(next_, &QPushButton::clicked, this, &PrintWindow::printNext);
    connect(summary_, &QPushButton::clicked, this, &PrintWindow::printSummary);
    connect(helpPicture_, &QPushButton::clicked, this, &PrintWindow::showHelpPicture);
    connect(back_, &QPushButton::clicked, this, &PrintWindow::goBack);
    // Goes straight to the worker. By its tooltip, printing stops after the coupon in progress.
    connect(stop_, &QPushButton::clicked, &worker_, &JobWorker::requestStop);
    connect(&worker_, &JobWorker::progressed, this, &PrintWindow::followPrint);
    // Unlocks the window when the worker reports it has finished.
    connect(&worker_, &JobWorker::finished, this, [this] { lockForPrint(false); });
}

// The coupon count is read once from finalCount; the window never notices later changes.
void PrintWindow::load() {
    paper_->setCurrentIndex(2);
    orientation_->setCurrentIndex(0);
    coupons_ = session_.state().finalCount;
    baseName_->setText(text(printBaseName(session_)));
    // Both %1 markers take the same argument; for example, 12 coupons read "12 (12 Apuestas)".
    couponsLabel_->setText(QStringLiteral("%1 (%1 Apuestas)").arg(coupons_));
    const std::string separator = std::string(1, userDecimalSeparator());
    price_->setText(text(couponPriceText(coupons_, separator)));
    price_->setToolTip(text(couponPesetasText(coupons_, separator)));
    fillPrinters();
    top_->setText(QString::number(session_.state().reverseTop));
    left_->setText(QString::number(session_.state().reverseLeft));
    showCoupon(1);
}

// The system's printers in its order, the default one selected, and the PDF file last.
void PrintWindow::fillPrinters() {
    printers_->addItems(QPrinterInfo::availablePrinterNames());
    printers_->addItem(QString::fromUtf8(kPdfFileEntry));
    // findText gives -1 when the default printer is not in the list, and then the first entry is
    // chosen.
    const int preferred = printers_->findText(QPrinterInfo::defaultPrinterName());
    printers_->setCurrentIndex(preferred >= 0 ? preferred : 0);
    printers_->setToolTip(printers_->currentText());
}

// Option 0 hides both boxes and the "next" button; the box area keeps its size either way.
void PrintWindow::chooseOption(int option) {
    interval_->setVisible(option == 1);
    single_->setVisible(option == 2);
    next_->setVisible(option == 2);
}

// The preview and the print job both build their style here, so what is printed matches what is
// shown.
CouponStyle PrintWindow::style() const {
    return CouponStyle{header_->isChecked(), baseName_->text().toStdString()};
}

void PrintWindow::showCoupon(int32_t coupon) {
    preview_->showSheet(couponSheet(session_.state().finalBets, coupons_, coupon, style()));
}

// Declining the question returns a choice with neither range nor error, so printChosen stops
// silently. The interval and the single number are checked against coupons_.
CouponChoice PrintWindow::chosenCoupons() {
    if (options_[1]->isChecked())
        return couponInterval(first_->text().toStdString(), last_->text().toStdString(), coupons_);
    if (options_[2]->isChecked()) return singleCoupon(number_->text().toStdString(), coupons_);
    if (!boxes_.ask(kAskAll)) return {};
    return allCoupons(coupons_);
}

// A Single choice focuses the single-number box; any other choice focuses the first interval box.
// The text is selected only when the choice asks for it.
void PrintWindow::refuse(const CouponChoice& choice) {
    boxes_.error(choice.error);
    QLineEdit* box = choice.focus == CouponBox::Single ? number_ : first_;
    box->setFocus();
    if (choice.selectText) box->selectAll();
}

// The printer of the list, or a PDF file named now (nothing when the user cancels).
std::optional<PrintDestination> PrintWindow::chooseDestination(const char* title,
                                                               const char* proposedName) {
    if (printers_->currentText() != QString::fromUtf8(kPdfFileEntry))
        return PrintDestination::printer(printers_->currentText().toStdString());
    const ChosenFile file = chooser_.chooseFileToSave(session_.state(), title, proposedName);
    if (file.cancelled()) return std::nullopt;
    return PrintDestination::pdfFile(file.path);
}

// Blank boxes print at 0 and show it; a box that holds no number fails the print.
bool PrintWindow::readOffsets(int32_t& top, int32_t& left) {
    for (QLineEdit* box : {left_, top_})
        if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
    for (QLineEdit* box : {top_, left_}) {
        if (const char* problem = offsetProblem(box->text().toStdString())) {
            boxes_.error(printFailureMessage(problem));
            return false;
        }
    }
    // The dereference relies on offsetToPrint yielding a value for any text that offsetProblem
    // accepted.
    top = *offsetToPrint(top_->text().toStdString());
    left = *offsetToPrint(left_->text().toStdString());
    return true;
}

// The checks run in this order: the coupons, then the destination (which may open a file dialog),
// then the offsets inside startPrint. So a bad offset is reported only after a PDF file has been
// named.
void PrintWindow::printChosen() {
    if (printing()) return;
    const CouponChoice choice = chosenCoupons();
    if (!choice.range) {
        if (!choice.error.empty()) refuse(choice);
        return;
    }
    // Every paper type prints the same picture.
    if (paper_->currentIndex() < 0) return;
    std::optional<PrintDestination> destination =
        chooseDestination(kCouponsPdfTitle, "Boletos.pdf");
    if (destination) startPrint(*choice.range, *destination);
}

// The job holds a pointer to finalBets rather than a copy, so the list must not change while it
// runs. The atomic starts at range.first and is shared by the window and the job, so it lives as
// long as either needs it. Setting shownCoupon_ to 0 makes followPrint draw the first coupon at
// once; for a range of 5..9 it shows "Imprimiendo boleto 5 de N".
void PrintWindow::startPrint(const CouponRange& range, const PrintDestination& destination) {
    CouponPrint print;
    if (!readOffsets(print.top, print.left)) return;
    print.bets = &session_.state().finalBets;
    print.coupons = coupons_;
    print.range = range;
    print.style = style();
    print.landscape = orientation_->currentIndex() != 0;
    auto printing = std::make_shared<std::atomic<int32_t>>(range.first);
    printingCoupon_ = printing;
    shownCoupon_ = 0;
    followPrint();
    lockForPrint(true);
    worker_.start(
        [print, destination, printing](Progress& progress, Notifier&) {
            return printCoupons(print, destination, &progress,
                                [printing](int32_t coupon) { printing->store(coupon); });
        },
        [this, range](const PrintOutcome& outcome) { endPrint(outcome, range); });
}

// Everything but "Detener" is out of reach while the coupons print.
void PrintWindow::lockForPrint(bool locked) {
    body_->setEnabled(!locked);
    print_->setEnabled(!locked);
    back_->setEnabled(!locked);
    stop_->setEnabled(locked);
}

// The coupon being printed, in the preview and as "Imprimiendo boleto k de N".
void PrintWindow::followPrint() {
    // Does nothing when no print is running (before startPrint or after endPrint). Repeated
    // reports for the same coupon do not redraw.
    if (!printingCoupon_) return;
    const int32_t coupon = printingCoupon_->load();
    if (coupon == shownCoupon_) return;
    shownCoupon_ = coupon;
    showCoupon(coupon);
    printProgress_->setText(
        QStringLiteral("Imprimiendo boleto %1 de %2").arg(coupon).arg(coupons_));
}

// Resetting the pointer turns any late progress report into a no-op. The preview shows the last
// coupon sent; for a range of 5..9 with 3 sent, that is coupon 7. The asked count is 9 - 5 + 1 =
// 5, so a stopped print reads "3 de 5".
void PrintWindow::endPrint(const PrintOutcome& outcome, const CouponRange& range) {
    printingCoupon_.reset();
    if (outcome.sent > 0) showCoupon(range.first + outcome.sent - 1);
    const int32_t asked = range.last - range.first + 1;
    printProgress_->setText(outcome.stopped
                                ? QStringLiteral("Impresión detenida: %1 de %2 boletos "
                                                 "impresos")
                                      .arg(outcome.sent)
                                      .arg(asked)
                                : QStringLiteral("Boletos impresos : %1").arg(outcome.sent));
    if (!outcome.ok()) boxes_.error(outcome.error);
}

// The button is visible only with option 2, so the click runs printChosen on the new single
// number. An invalid number leaves its text selected for correction.
void PrintWindow::printNext() {
    const NextCoupon next = nextCoupon(number_->text().toStdString(), coupons_);
    if (!next.number) {
        boxes_.error(next.error);
        number_->setFocus();
        number_->selectAll();
        return;
    }
    number_->setText(QString::number(*next.number));
    print_->click();
}

// Runs synchronously, without the worker. It counts summaryGrid_ and the session's current
// finalCount rather than coupons_.
void PrintWindow::printSummary() {
    std::optional<PrintDestination> destination =
        chooseDestination(kSummaryPdfTitle, "Resumen.pdf");
    if (!destination) return;
    const std::vector<std::string> lines =
        printSummaryLines(baseName_->text().toStdString(), *summaryGrid_,
                          session_.state().finalCount, std::string(1, userDecimalSeparator()));
    const PrintOutcome outcome = printSummaryPage(lines, *destination);
    if (!outcome.ok()) boxes_.error(outcome.error);
}

void PrintWindow::showHelpPicture() {
    ReverseHelpDialog help(this);
    help.exec();
}

// Blank boxes become "1000" here, not 0 as in readOffsets. offsetToKeep gets the session's current
// value alongside each box's text.
void PrintWindow::goBack() {
    if (printing()) return;
    const AppState& state = session_.state();
    for (QLineEdit* box : {left_, top_})
        if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("1000"));
    session_.keepReverseOffsets(offsetToKeep(top_->text().toStdString(), state.reverseTop),
                                offsetToKeep(left_->text().toStdString(), state.reverseLeft));
    // Set before done, so the close event that follows is accepted.
    leaving_ = true;
    done(QDialog::Accepted);
}

// With reject emptied, goBack is the only path that sets leaving_; any other close is ignored.
void PrintWindow::closeEvent(QCloseEvent* event) {
    if (leaving_)
        event->accept();
    else
        event->ignore();
}

}  // namespace galopex

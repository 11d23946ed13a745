#pragma once

#include <QDialog>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "printing/CouponChoice.h"
#include "printing/painter/PrintDestination.h"
#include "ui/widgets/JobWorker.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace galopex {

class ForecastGrid;
class CouponPreview;
class FileChooser;
class Session;
class MessageBoxes;
struct CouponChoice;
struct CouponStyle;
struct PrintOutcome;

// frmImprimir, "PANEL DE IMPRESION": prints the coupons of the final list (all, an interval or
// one, and the next one) and the summary page on a chosen printer or into a PDF file, with the
// offsets of the coupon picture that outlive the window. Works on the session; the
// coupons print on the worker, the window showing the coupon being printed and locked but for
// "Detener" until they are sent.
class PrintWindow : public QDialog {
    Q_OBJECT

  public:
    PrintWindow(Session& session, MessageBoxes& boxes, FileChooser& chooser,
                QWidget* parent = nullptr);
    ~PrintWindow() override;

    bool printing() const;
    // For a system that is not the main window's forecast (the own systems): the name the
    // window shows and the grid the summary counts.
    void showSystem(const QString& name, const ForecastGrid& grid);

  public slots:
    // Escape and the title bar's close box are refused: "&Volver" is the way out.
    void reject() override {}

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QGroupBox* buildInformation();
    QGroupBox* buildConfiguration();
    QWidget* buildOffsets();
    QGroupBox* buildOptions();
    QWidget* buildChoiceBoxes();
    QWidget* buildButtons();
    void connectControls();
    void load();
    void fillPrinters();

    void chooseOption(int option);
    void printChosen();
    void printNext();
    void printSummary();
    void showHelpPicture();
    void goBack();

    std::optional<PrintDestination> chooseDestination(const char* title, const char* proposedName);
    CouponChoice chosenCoupons();
    void refuse(const CouponChoice& choice);
    bool readOffsets(int32_t& top, int32_t& left);
    CouponStyle style() const;
    void showCoupon(int32_t coupon);
    void startPrint(const CouponRange& range, const PrintDestination& destination);
    void lockForPrint(bool locked);
    void followPrint();
    void endPrint(const PrintOutcome& outcome, const CouponRange& range);

    Session& session_;
    MessageBoxes& boxes_;
    FileChooser& chooser_;
    const ForecastGrid* summaryGrid_ = nullptr;
    int32_t coupons_ = 0;
    bool leaving_ = false;

    QLineEdit* baseName_ = nullptr;
    QLabel* couponsLabel_ = nullptr;
    QLabel* price_ = nullptr;
    QPushButton* summary_ = nullptr;
    QComboBox* printers_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QComboBox* paper_ = nullptr;
    QLineEdit* left_ = nullptr;
    QLineEdit* top_ = nullptr;
    QPushButton* helpPicture_ = nullptr;
    QCheckBox* header_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
    QWidget* interval_ = nullptr;
    QLineEdit* first_ = nullptr;
    QLineEdit* last_ = nullptr;
    QWidget* single_ = nullptr;
    QLineEdit* number_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* back_ = nullptr;
    QWidget* body_ = nullptr;
    QLabel* printProgress_ = nullptr;
    QPushButton* stop_ = nullptr;
    // The coupon the worker is printing, written by the job and read here.
    std::shared_ptr<std::atomic<int32_t>> printingCoupon_;
    int32_t shownCoupon_ = 0;
    CouponPreview* preview_ = nullptr;
    // Declared last, so stopped and joined before the members go.
    JobWorker worker_;
};

}  // namespace galopex

#pragma once

#include <QDialog>
#include <array>

#include "guarantees/GuaranteeDisplay.h"
#include "guarantees/GuaranteeStats.h"
#include "guarantees/GuaranteeUniverse.h"
#include "ui/widgets/JobWorker.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace galopex {

class DocumentOpener;
class GuaranteeResultsPanel;
class PrizeChancesPanel;
class Session;
class MessageBoxes;
class ProgressBar;

// frmGarantiasTOTAL, "Cálculo de Garantías y de Porcentajes": how well bets 1..finalCount of
// the final list cover the whole development or the conditioned bets. The calculation runs on
// the worker with progress and "Detener el proceso"; the results, the summary to copy and the
// tabulated report follow. Only cmdVolver closes the window.
class GuaranteesWindow : public QDialog {
    Q_OBJECT

  public:
    static const QColor kChosenTitle;
    static const QColor kOtherTitle;

    // `decimalSeparator` is the one of the user's locale, for the percentages.
    GuaranteesWindow(Session& session, MessageBoxes& boxes, DocumentOpener& opener,
                     char decimalSeparator, QWidget* parent = nullptr);

    bool calculating() const { return worker_.running(); }

    void chooseUniverse(UniverseKind kind);
    void calculate();
    void stop();
    void showTabulatedReport();

    // The title bar's close box and Escape do nothing; cmdVolver closes.
    void reject() override {}

  private:
    // What one run of the calculation hands back to the window.
    struct GuaranteeRun {
        GuaranteeStats stats;
        bool completed = false;
    };

    QWidget* buildOptions();
    QWidget* buildProgress();
    QWidget* buildCommands();
    void setRunning(bool running);
    void clearResults();
    void finishCalculation();

    Session& session_;
    MessageBoxes& boxes_;
    DocumentOpener& opener_;
    const int positions_;
    UniverseKind universe_ = UniverseKind::Total;
    GuaranteeStats stats_;
    GuaranteeDisplay display_;

    QWidget* options_ = nullptr;
    std::array<QRadioButton*, 2> universeOptions_{};
    std::array<QLabel*, 2> titles_{};
    QWidget* running_ = nullptr;
    ProgressBar* progressBar_ = nullptr;
    GuaranteeResultsPanel* results_ = nullptr;
    PrizeChancesPanel* chances_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* back_ = nullptr;
    QToolButton* report_ = nullptr;
    // Declared last, so stopped and joined before anything the job reads goes.
    JobWorker worker_;
};

}  // namespace galopex

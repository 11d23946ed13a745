#pragma once

#include <QDialog>
#include <array>

#include "checking/AnalysisTable.h"
#include "core/Positions.h"

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace galopex {

class DocumentOpener;
class Session;
class MessageBoxes;

// frmAnalisis, "ANALISIS": how many bets of the final list hold each horse at each position,
// as counts or as percentages of the bets (cmdSwitch), the race-5 pairs with how often each
// occurs, and the report of the table as it is shown.
class AnalysisWindow : public QDialog {
    Q_OBJECT

  public:
    static const QColor kUsed;
    static const QColor kUnused;

    // `decimalSeparator` is the one of the user's locale, for the percentages.
    AnalysisWindow(Session& session, MessageBoxes& boxes, DocumentOpener& opener,
                   char decimalSeparator, QWidget* parent = nullptr);

    void switchDisplay();
    void showAnalysisReport();

  private:
    static constexpr int kHorsesPerBlock = 10;
    QWidget* buildBlock(int firstHorse);
    QWidget* buildPairs();
    QWidget* buildCommands();
    void showTable();

    MessageBoxes& boxes_;
    DocumentOpener& opener_;
    AnalysisTable table_;
    // lbl1 .. lbl6: [position][horse], both from 1.
    std::array<std::array<QLabel*, kHorses + 1>, kPositions + 1> cells_{};
    QPushButton* switch_ = nullptr;
    QPlainTextEdit* pairs_ = nullptr;
};

}  // namespace galopex

#pragma once

#include <QFrame>
#include <array>

#include "guarantees/GuaranteeStats.h"

class QGridLayout;
class QLabel;
class QPlainTextEdit;

namespace galopex {

class GuaranteeDisplay;

// picGarantias: per level the count (lblApu), the cumulative percentage (lblPor) and the row of
// the matrix (lblde k_j) of bets of the list at each level, the residue (lblApuSIN, lblPorSIN)
// and the summary to copy (txtResumen). It shows a GuaranteeDisplay and nothing else.
class GuaranteeResultsPanel : public QFrame {
    Q_OBJECT

  public:
    explicit GuaranteeResultsPanel(QWidget* parent = nullptr);

    void showDisplay(const GuaranteeDisplay& display);

  private:
    void buildHeader(QGridLayout* grid);
    void buildLevel(QGridLayout* grid, int row, int level);
    void buildResidue(QGridLayout* grid, int row);

    std::array<QLabel*, kTopLevel + 1> counts_{};
    std::array<QLabel*, kTopLevel + 1> percents_{};
    // [k][j] for 2 ≤ j, k ≤ 6; those above the diagonal (j > k) only ever stay empty.
    std::array<std::array<QLabel*, kTopLevel + 1>, kTopLevel + 1> cells_{};
    QLabel* residueCount_ = nullptr;
    QLabel* residuePercent_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
};

}  // namespace galopex

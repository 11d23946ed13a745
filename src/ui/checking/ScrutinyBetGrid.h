#pragma once

#include <QFrame>
#include <array>

#include "checking/ScrutinyPages.h"
#include "checking/ScrutinyResult.h"
#include "checking/WinningColumn.h"
#include "core/BetList.h"
#include "core/Positions.h"

class QGridLayout;
class QLabel;

namespace galopex {

// The scrutiny window's six rows of bets: the bet numbers (lblNuApuesta), the horses coloured
// hit or miss (lblColumna, index row × 6 + position) and the category of each row
// (lblAciertos), under the heading "CARRERAS".
class ScrutinyBetGrid : public QFrame {
    Q_OBJECT

  public:
    static const QColor kHit;
    static const QColor kMiss;

    explicit ScrutinyBetGrid(QWidget* parent = nullptr);

    // Every cell empty and white, every category empty and grey.
    void clear();
    // The page of `pages`: its six bet numbers, then the rows that hold a bet, compared with
    // `column` position by position, colocado included.
    void showPage(const ScrutinyPages& pages, const ScrutinyResult& result, const BetList& bets,
                  const WinningColumn& column);

  private:
    static constexpr int kRows = ScrutinyPages::kRows;
    void buildHeader(QGridLayout* layout);
    void showRow(int row, int64_t bet, const ScrutinyResult& result, const BetList& bets,
                 const WinningColumn& column);

    std::array<QLabel*, kRows> numbers_{};
    std::array<std::array<QLabel*, kPositions>, kRows> cells_{};
    std::array<QLabel*, kRows> categories_{};
};

}  // namespace galopex

#pragma once

#include <QGroupBox>
#include <array>

#include "core/Positions.h"

class QComboBox;

namespace galopex {

// "Caballos ganadores" (picColumnaGanadora): one list "1".."20" per position,
// cboColumnaGanadora_0..5. A choice changes only the list index kept for a saved base; the
// panel reports it and the window writes it into the session.
class WinningColumnPanel : public QGroupBox {
    Q_OBJECT

  public:
    explicit WinningColumnPanel(QWidget* parent = nullptr);

    // `lists`: the list indices (horse - 1), positions 1..6 (index 0 unused).
    void showLists(const std::array<int, kPositions + 1>& lists);

  signals:
    void listChosen(int position, int index);

  private:
    std::array<QComboBox*, kPositions + 1> combos_{};
};

}  // namespace galopex

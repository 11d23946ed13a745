#pragma once

#include <QGroupBox>
#include <array>

#include "core/Positions.h"

class QComboBox;

namespace galopex {

// "Caballos ganadores" (picColumnaGanadora): one list "1".."20" per position,
// cboColumnaGanadora_0..5. A choice changes only the list index kept for a saved base.
class WinningColumnPanel : public QGroupBox {
    Q_OBJECT

  public:
    // `lists`: the model's list indices, positions 1..6 (index 0 unused).
    WinningColumnPanel(std::array<int, kPositions + 1>& lists, QWidget* parent = nullptr);

    void showLists();

  private:
    std::array<int, kPositions + 1>& lists_;
    std::array<QComboBox*, kPositions + 1> combos_{};
};

}  // namespace galopex

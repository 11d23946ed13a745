/*
 * Builds one combo box per position, each listing horses 1..kHorses, and reports a user's pick as
 * listChosen(position, index). showLists sets every combo from stored indices without emitting
 * anything, so listeners hear only user choices.
 */
#include "ui/checking/WinningColumnPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace galopex {

WinningColumnPanel::WinningColumnPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Caballos ganadores"), parent) {
    setObjectName(QStringLiteral("picColumnaGanadora"));
    auto* layout = new QHBoxLayout(this);
    QStringList horses;
    for (int h = 1; h <= kHorses; ++h) horses << QString::number(h);
    for (int p = 1; p <= kPositions; ++p) {
        auto* combo = new QComboBox;
        // Object names count from 0 while positions count from 1, so position 1 is
        // cboColumnaGanadora_0.
        combo->setObjectName(QStringLiteral("cboColumnaGanadora_%1").arg(p - 1));
        combo->addItems(horses);
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, p](int index) { emit listChosen(p, index); });
        layout->addWidget(combo);
        combos_[p] = combo;
    }
}

void WinningColumnPanel::showLists(const std::array<int, kPositions + 1>& lists) {
    for (int p = 1; p <= kPositions; ++p) {
        // Blocking keeps a refresh from being reported back as a new choice.
        const QSignalBlocker block(combos_[p]);
        combos_[p]->setCurrentIndex(lists[p]);
    }
}

}  // namespace galopex

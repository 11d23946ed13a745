#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/WinEstimates.h"
#include "odds/PrizeChances.h"
#include "ui/widgets/JobWorker.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace galopex {

class MessageBoxes;
class ProgressBar;
class Session;

// frmProbabilidades, "PROBABILIDADES": the player's estimate of each horse's chance to win
// races 1..5, one column per race and a percentage box per horse, the forecast's horses
// highlighted. "&Calcular" shows, on the worker, the chance of each prize of the final list
// with these values; "&Volver" stores the values unless a race is refused.
class ProbabilitiesWindow : public QDialog {
    Q_OBJECT

  public:
    ProbabilitiesWindow(Session& session, MessageBoxes& boxes, char decimalSeparator,
                        QWidget* parent = nullptr);

    void calculate();
    void stop();
    void clearValues();
    bool calculating() const { return worker_.running(); }

    // Stores the values and closes only when every race is accepted; a running calculation
    // keeps the window open.
    void done(int result) override;

  private:
    QWidget* buildGrid();
    QWidget* buildCommands();
    // The values of the boxes, or nothing after the message that refuses them.
    std::optional<WinEstimates> readValues();
    void showValues(const WinEstimates& estimates);
    void showState();
    void setRunning(bool running);
    void showFigures(const std::optional<PrizeChances>& figures);

    Session& session_;
    MessageBoxes& boxes_;
    const char separator_;
    JobWorker worker_;
    std::array<std::array<QLineEdit*, kHorses + 1>, kEstimatedRaces + 1> values_{};
    QLabel* state_ = nullptr;
    QLabel* figures_ = nullptr;
    ProgressBar* progressBar_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace galopex

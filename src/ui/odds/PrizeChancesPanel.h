#pragma once

#include <QGroupBox>
#include <optional>
#include <string>

#include "odds/PrizeChances.h"
#include "ui/widgets/JobWorker.h"

class QLabel;

namespace galopex {

class MessageBoxes;
class Session;

// picProbabilidades of the guarantees window: beside the guarantees, the chance of each prize
// of the final list with the player's win estimates, counted on its own worker; "sin
// probabilidades" when there are none.
class PrizeChancesPanel : public QGroupBox {
    Q_OBJECT

  public:
    PrizeChancesPanel(const Session& session, MessageBoxes& boxes, char decimalSeparator,
                      QWidget* parent = nullptr);
    ~PrizeChancesPanel() override;

    // Starts the count over bets 1..count of the final list.
    void calculate(int32_t count);
    // The figures as report lines (CR LF), empty until they are known.
    std::string reportLines() const;
    bool calculating() const { return worker_.running(); }

  private:
    const Session& session_;
    const char separator_;
    JobWorker worker_;
    std::optional<PrizeChances> figures_;
    QLabel* text_ = nullptr;
};

}  // namespace galopex

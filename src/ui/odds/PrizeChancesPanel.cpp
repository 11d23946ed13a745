/*
 * Counts, on its own JobWorker, the chance of each prize over bets 1..count of the session's final
 * list with the player's win estimates, and shows them in one selectable label. calculate builds
 * RaceChances from the session's estimates and starts the job; its finish callback writes figures_
 * and the label. reportLines later turns figures_ into report text. A call made while a count runs
 * is ignored.
 */
#include "ui/odds/PrizeChancesPanel.h"

#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "core/Session.h"
#include "odds/PrizeChanceText.h"
#include "odds/RaceChances.h"
#include "ui/messages/MessageBoxes.h"

namespace galopex {

PrizeChancesPanel::PrizeChancesPanel(const Session& session, MessageBoxes& boxes,
                                     char decimalSeparator, QWidget* parent)
    : QGroupBox(QStringLiteral("Probabilidades de premio"), parent),
      session_(session),
      separator_(decimalSeparator),
      worker_(boxes) {
    setObjectName(QStringLiteral("picProbabilidades"));
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(QStringLiteral("sin probabilidades"));
    text_->setObjectName(QStringLiteral("lblProbabilidadesPremios"));
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text_);
}

PrizeChancesPanel::~PrizeChancesPanel() {
    // Shut down before the members go, since the finish callback writes figures_ and text_ through
    // this.
    worker_.shutDown();
}

void PrizeChancesPanel::calculate(int32_t count) {
    if (worker_.running()) return;
    // Forgotten first, so reportLines gives nothing until this count's figures arrive, also when
    // none can be counted.
    figures_.reset();
    std::string refused;
    std::optional<RaceChances> chances =
        session_.state().winEstimates.any()
            ? RaceChances::from(session_.state().winEstimates, refused)
            : std::nullopt;
    // No estimates, estimates that RaceChances refuses, or a count below 1 all leave the plain
    // label and start no job.
    if (!chances || count < 1) {
        text_->setText(QStringLiteral("sin probabilidades"));
        return;
    }
    text_->setText(QStringLiteral("Calculando probabilidades ..."));
    // Copied into a shared pointer the job owns; the final list is only referenced, so it must
    // stay as it is while the job runs.
    auto shared = std::make_shared<RaceChances>(*chances);
    const BetList& list = session_.state().finalBets;
    const QString stopped = QStringLiteral("Proceso de cálculo de probabilidades detenido");
    const bool started = worker_.start(
        [shared, &list, count](Progress& progress, Notifier&) {
            return PrizeChanceCalculation(*shared).run(list, count, progress);
        },
        [this, stopped](std::optional<PrizeChances> figures) {
            figures_ = figures;
            if (!figures) {
                text_->setText(stopped);
                return;
            }
            std::string lines = prizeChanceLines(*figures, separator_);
            lines.pop_back();
            text_->setText(QString::fromStdString(lines));
        });
    if (!started) text_->setText(stopped);
}

std::string PrizeChancesPanel::reportLines() const {
    // Report lines end in CR LF, unlike the label's text.
    return figures_ ? prizeChanceLines(*figures_, separator_, "\r\n") : std::string();
}

}  // namespace galopex

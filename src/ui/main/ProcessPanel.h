#pragma once

#include <QGroupBox>
#include <cstdint>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace galopex {

class Session;
class Progress;
class ProgressBar;

// "PROCESO": the counters with their prices, the progress bar, the stop button and the two
// export buttons. It shows the session's counters and, during a run, what the run reports.
class ProcessPanel : public QGroupBox {
    Q_OBJECT

  public:
    static constexpr int kProgressWidth = 280;

    explicit ProcessPanel(QWidget* parent = nullptr);

    void showCounters(const Session& session);
    // During a run: bar, cycles ("Analizando ..." while the coverage is built), best list;
    // during an import, the bets read so far.
    void showProgress(const Progress& progress);
    void showProgressPercent(int percent);
    // "Ap. Iniciales :" or "Ap. Importadas :" with its figures, by base source.
    void showSource(int index);
    void setRunning(bool running);
    // Puts another button of the window in the row of the export buttons.
    void placeBesideExports(QWidget* widget);

  signals:
    void stopClicked();
    void saveBetsClicked();
    void viewBetsClicked();

  private:
    void buildCounters();
    void buildProgress();
    void buildButtons();
    struct CounterRow {
        QLabel* caption;
        QLabel* count;
        QLabel* euro;
    };
    // "Mínimo posible : N" beside the reduction count, with a word when the list reaches it.
    void showLowerBound(int32_t bound, int32_t listed);
    CounterRow addCounterRow(int row, const QString& caption, const char* countName,
                             const char* euroName);

    QGridLayout* counters_ = nullptr;
    QLabel* initial_ = nullptr;
    QLabel* initialEuro_ = nullptr;
    QLabel* imported_ = nullptr;
    QLabel* importedEuro_ = nullptr;
    QLabel* conditioned_ = nullptr;
    QLabel* conditionedEuro_ = nullptr;
    QLabel* reduction_ = nullptr;
    QLabel* cycles_ = nullptr;
    QLabel* lowerBound_ = nullptr;
    QLabel* initialCaption_ = nullptr;
    QLabel* importedCaption_ = nullptr;
    ProgressBar* bar_ = nullptr;
    QPushButton* stop_ = nullptr;
    QToolButton* saveBets_ = nullptr;
    QToolButton* viewBets_ = nullptr;
    QHBoxLayout* besideExports_ = nullptr;
};

}  // namespace galopex

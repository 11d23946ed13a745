#pragma once

#include <QDialog>
#include <array>

#include "conditions/RatingsBlockTexts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace galopex {

class PageHeader;

class Session;
class MessageBoxes;

// frmFiltroValoraciones: one block of the ratings condition at a time, RatingsFilter.current,
// from block 1, on a copy of the session's ratings that ratings() hands back. The boxes hold the
// block's edits until the user moves to another block or closes the window; both first check
// the four intervals, and whatever closes the window, an invalid interval keeps it open.
class RatingsDialog : public QDialog {
    Q_OBJECT

  public:
    static const QColor kForecastHorse;

    RatingsDialog(const Session& session, MessageBoxes& boxes, QWidget* parent = nullptr);

    void done(int result) override;
    // The ratings as edited, the last block shown as the current one.
    const RatingsFilter& ratings() const { return ratings_; }

  signals:
    // A key was pressed in a value or sum box, taken or refused: the ratings condition goes on.
    void ratingsTyped();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static constexpr int kRaces = RatingsFilter::kRaces;
    static constexpr int kHorses = RatingsFilter::kRatingsPerRace;
    static constexpr int kIntervals = RatingsFilter::kIntervals;

    QWidget* buildHeader();
    QWidget* buildValues();
    QWidget* buildIntervals();
    QLineEdit* makeBox(const QString& name, int digits);
    void markForecastHorses();

    void move(int step);
    bool intervalsAreValid();
    RatingsBlockTexts readBlock() const;
    void storeBlock();
    void showBlock();
    void showRaceSwitch(int r);

    const Session& session_;
    MessageBoxes& boxes_;
    RatingsFilter ratings_;

    PageHeader* header_ = nullptr;
    std::array<std::array<QLineEdit*, kHorses + 1>, kRaces + 1> values_{};
    std::array<QCheckBox*, kRaces + 1> active_{};
    std::array<QLineEdit*, kIntervals + 1> min_{};
    std::array<QLineEdit*, kIntervals + 1> max_{};
};

}  // namespace galopex

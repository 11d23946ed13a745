#pragma once

#include <QWidget>
#include <array>

#include "core/Positions.h"

class QLabel;

namespace galopex {

class ForecastGrid;

// The forecast as six columns of twenty clickable horse cells under their race titles, and a
// row of per-position count labels. It only shows a ForecastGrid and reports clicks; what a
// click means is the owner's business. Cells are lblPartido1_0 .. lblPartido6_19, titles
// lblCarrera_0..5, counts lblApuestasPartido_0..5.
class ForecastGridWidget : public QWidget {
    Q_OBJECT

  public:
    static const QColor kSelectedBackground;
    static const QColor kSelectedText;
    static const QColor kUnselectedBackground;
    static const QColor kUnselectedText;

    explicit ForecastGridWidget(QWidget* parent = nullptr);

    // The count labels live in their own row so the owner can place, show or hide them apart
    // from the cells; the row keeps the columns' widths.
    QWidget* countsRow() const { return countsRow_; }

    void showMarks(const ForecastGrid& grid);
    void showCounts(const ForecastGrid& grid);

  signals:
    // position 1..6, horse 1..20
    void cellClicked(int position, int horse);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* makeTitle(int p);
    QLabel* makeCell(int p, int h);
    void buildCountsRow();

    std::array<std::array<QLabel*, kHorses + 1>, kPositions + 1> cells_{};
    std::array<QLabel*, kPositions + 1> counts_{};
    QWidget* countsRow_ = nullptr;
    int columnWidth_ = 0;
};

}  // namespace galopex

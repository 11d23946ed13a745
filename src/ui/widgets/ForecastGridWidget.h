#pragma once

#include <QWidget>
#include <array>

#include "core/Positions.h"

class QLabel;

namespace galopex {

class ForecastGrid;

// The forecast as six columns of twenty clickable horse cells under their race titles, and a
// row of per-position count labels. It takes the focus, so a forecast can be marked from the
// keyboard too; disabled, its cells are greyed (marked ones still darker). It only shows a
// ForecastGrid and reports clicks; what a click means is the owner's business. Cells are
// lblPartido1_0 .. lblPartido6_19, titles lblCarrera_0..5, counts lblApuestasPartido_0..5.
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

    // The cell the keyboard is on: the arrow keys move it, Space clicks it. A click of the
    // mouse moves it too. It has a thick frame while the grid has the focus.
    int currentPosition() const { return currentPosition_; }
    int currentHorse() const { return currentHorse_; }

  signals:
    // position 1..6, horse 1..20; by the mouse or by Space on the current cell
    void cellClicked(int position, int horse);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QLabel* makeCell(int p, int h);
    void buildCountsRow();
    void moveCurrent(int p, int h);
    void showCurrentFrame(bool shown);

    std::array<std::array<QLabel*, kHorses + 1>, kPositions + 1> cells_{};
    std::array<QLabel*, kPositions + 1> counts_{};
    QWidget* countsRow_ = nullptr;
    int columnWidth_ = 0;
    int currentPosition_ = 1;
    int currentHorse_ = 1;
};

}  // namespace galopex

#pragma once

#include <QFrame>

class QLabel;

namespace galopex {

// A sunken frame (picFondoProgressBar) filled from the left by a blue bar (lblProgressBar) to
// the percentage of a running job.
class ProgressBar : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kBarHeight = 14;

    explicit ProgressBar(int width, QWidget* parent = nullptr);

    // 0 to 100; anything outside is held at the nearest end.
    void showPercent(int percent);
    int shownWidth() const;

  private:
    int width_;
    QLabel* bar_;
};

}  // namespace galopex

#pragma once

#include <QWidget>

namespace galopex {

// picGrafico: the page corner, the coupon picture as it prints and the two offsets measured
// from the page's edges to the picture, numbered as the print window numbers its boxes.
class ReverseHelpPicture : public QWidget {
    Q_OBJECT

  public:
    explicit ReverseHelpPicture(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace galopex

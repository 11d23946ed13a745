#pragma once

#include <QWidget>

#include "printing/CouponSheet.h"

namespace galopex {

// picREVBoleto: the coupon picture as it will be printed, drawn by the coupon painter at the
// window's scale (15 twips to the pixel).
class CouponPreview : public QWidget {
    Q_OBJECT

  public:
    explicit CouponPreview(QWidget* parent = nullptr);

    void showSheet(const CouponSheet& sheet);
    const CouponSheet& sheet() const { return sheet_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CouponSheet sheet_;
};

}  // namespace galopex

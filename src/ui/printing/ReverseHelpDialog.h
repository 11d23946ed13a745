#pragma once

#include <QDialog>

namespace galopex {

// frmGraficoAyudaReverso: a picture (picGrafico) of where the two offsets of the print window
// put the coupon picture on the page, closed with "&Cerrar".
class ReverseHelpDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ReverseHelpDialog(QWidget* parent = nullptr);
};

}  // namespace galopex

#pragma once

#include <QGroupBox>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace galopex {

struct ReductionOptions;

// "OPCIONES DE REDUCCION" (picOpcionesReduccion): the reduction controls, bound to the model's
// ReductionOptions. Every change the user makes is written into the options at once.
class ReductionOptionsPanel : public QGroupBox {
    Q_OBJECT

  public:
    ReductionOptionsPanel(ReductionOptions& options, QWidget* parent = nullptr);

    // Shows the options as they are now (after a load, or the corrections of a calculation).
    void showOptions();

  private:
    void buildCombos();
    void buildStopOptions();
    void buildSectorsAndCycles();
    void bindCombos();
    void bindBoxes();
    void showDerivedState();

    ReductionOptions& options_;
    QComboBox* type_ = nullptr;
    QComboBox* reductor_ = nullptr;
    QComboBox* mode_ = nullptr;
    QButtonGroup* stopBy_ = nullptr;
    QLineEdit* columns_ = nullptr;
    QLineEdit* percentage_ = nullptr;
    QLabel* sectorsLabel_ = nullptr;
    QLineEdit* sectors_ = nullptr;
    QCheckBox* cycles_ = nullptr;
};

}  // namespace galopex

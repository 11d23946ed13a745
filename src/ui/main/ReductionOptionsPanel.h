#pragma once

#include <QGroupBox>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace galopex {

struct ReductionOptions;

// "OPCIONES DE REDUCCION" (picOpcionesReduccion): the reduction controls. It shows the options
// it is given and reports each change the user makes as a signal; the window writes it into the
// session.
class ReductionOptionsPanel : public QGroupBox {
    Q_OBJECT

  public:
    explicit ReductionOptionsPanel(QWidget* parent = nullptr);

    // Shows the options as they are now (after a load, or the corrections of a calculation).
    void showOptions(const ReductionOptions& options);

  signals:
    void typeChosen(int index);
    void reductorChosen(int index);
    void modeChosen(int index);
    void stopByChosen(bool byColumns);
    void columnsEdited(const QString& text);
    void percentageEdited(const QString& text);
    void sectorsEdited(const QString& text);
    void cyclesToggled(bool on);
    void optimizeToggled(bool on);
    void optimizeSecondsEdited(const QString& text);

  private:
    void buildCombos();
    void buildStopOptions();
    void buildSectorsAndCycles();
    void buildOptimize();
    void bindCombos();
    void bindBoxes();
    void showDerivedState();

    QComboBox* type_ = nullptr;
    QComboBox* reductor_ = nullptr;
    QComboBox* mode_ = nullptr;
    QButtonGroup* stopBy_ = nullptr;
    QLineEdit* columns_ = nullptr;
    QLineEdit* percentage_ = nullptr;
    QLabel* sectorsLabel_ = nullptr;
    QLineEdit* sectors_ = nullptr;
    QCheckBox* cycles_ = nullptr;
    QCheckBox* optimize_ = nullptr;
    QLineEdit* optimizeSeconds_ = nullptr;
};

}  // namespace galopex

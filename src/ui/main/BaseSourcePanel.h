#pragma once

#include <QGroupBox>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;

namespace galopex {

// picSeleccionBASE: where the base comes from (optBase_0 "Base desde cero ....", optBase_1
// "Base desde fichero"), the base and ASCII file names and their buttons. Which controls are
// on screen follows the chosen source.
class BaseSourcePanel : public QGroupBox {
    Q_OBJECT

  public:
    explicit BaseSourcePanel(QWidget* parent = nullptr);

    // Selects an option as the program does: the reaction runs as for the user's choice.
    void selectSource(int index);
    // The controls of the chosen source: shown, hidden, greyed.
    void showSource(int index);
    void showFileNames(const QString& baseName, const QString& asciiName);

  signals:
    // An option became selected, by the user or by selectSource.
    void sourceChosen(int index);
    void openBaseClicked();
    void saveBaseClicked();
    void importClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildOptions();
    void buildBaseRow();
    void buildAsciiRow();

    QButtonGroup* options_ = nullptr;
    QLabel* fromScratchTitle_ = nullptr;
    QLabel* fromFileTitle_ = nullptr;
    QLineEdit* baseName_ = nullptr;
    QLineEdit* asciiName_ = nullptr;
    QToolButton* openBase_ = nullptr;
    QToolButton* saveBase_ = nullptr;
    QPushButton* import_ = nullptr;
    QToolButton* openFiltersOnly_ = nullptr;
    QToolButton* saveFiltersOnly_ = nullptr;
};

}  // namespace galopex

#pragma once

#include <QWidget>

class QCheckBox;
class QFrame;
class QToolButton;

namespace galopex {

class ForecastGridWidget;
class Session;

// The forecast side of the main window: the grid panel (picBASEporRESULTADOS), the counts with
// the colocado check box (picNumeroApuestas) and the grid tools (imgALLCarreras,
// imgINICarreras, cmdSeleccionarGemelas).
class ForecastPanel : public QWidget {
    Q_OBJECT

  public:
    explicit ForecastPanel(QWidget* parent = nullptr);

    ForecastGridWidget* grid() const { return grid_; }

    // Marks, counts and the colocado check box as the session holds them.
    void showForecast(const Session& session);
    // What the base source shows: the counts and tools only for a base built on the grid.
    void showSource(int index);
    // Locks or frees the grid, its tools and the check box around a run; the grid itself
    // stays locked while the base comes from a file.
    void setRunning(bool running, int source);

  signals:
    void cellClicked(int position, int horse);
    void selectAllClicked();
    void clearAllClicked();
    void twinsClicked();
    // The right button pressed with Alt alone held on cmdSeleccionarGemelas.
    void authorRequested();
    void colocadoClicked(bool on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QFrame* buildGridPanel();
    QWidget* buildCountsPanel();
    QWidget* buildTools();
    void showColocadoCheck(bool on);

    ForecastGridWidget* grid_ = nullptr;
    QFrame* gridPanel_ = nullptr;
    QWidget* countsPanel_ = nullptr;
    QCheckBox* colocado_ = nullptr;
    QToolButton* selectAll_ = nullptr;
    QToolButton* clearAll_ = nullptr;
    QToolButton* twins_ = nullptr;
};

}  // namespace galopex

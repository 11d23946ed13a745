#pragma once

#include <QObject>

#include "ui/CalculationWorker.h"

namespace galopex {

class MainWindowModel;
class MessageBoxes;
class Progress;

// The window's side of "&CALCULAR": the checks and the colocado question on the window's
// thread, then the calculation itself on the worker, and "Detener".
class MainCalculation : public QObject {
    Q_OBJECT

  public:
    MainCalculation(MainWindowModel& model, MessageBoxes& boxes, QObject* parent = nullptr);

    bool running() const { return worker_.running(); }
    void calculate();
    void stop() { worker_.requestStop(); }

  signals:
    // The run has begun: the window locks itself. From here until finished() only the worker
    // touches the model.
    void started();
    void progressed(const galopex::Progress& progress);
    // The run has ended and its messages were shown: the window unlocks and shows the model.
    void finished();

  private:
    MainWindowModel& model_;
    MessageBoxes& boxes_;
    CalculationWorker worker_;
};

}  // namespace galopex

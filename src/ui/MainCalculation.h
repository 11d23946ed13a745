#pragma once

#include <QObject>

#include "ui/JobWorker.h"

namespace galopex {

class Session;
class MessageBoxes;
class Progress;

// The window's side of "&CALCULAR": the checks and the colocado question on the window's
// thread, then the calculation itself on the worker, and "Detener".
class MainCalculation : public QObject {
    Q_OBJECT

  public:
    MainCalculation(Session& session, MessageBoxes& boxes, QObject* parent = nullptr);

    bool running() const { return worker_.running(); }
    void calculate();
    void stop() { worker_.requestStop(); }
    // Stops a run under way and waits for it, before the session it works on goes away.
    void shutDown() { worker_.shutDown(); }

  signals:
    // The run has begun: the window locks itself. From here until finished() only the worker
    // touches the session.
    void started();
    void progressed(const galopex::Progress& progress);
    // The run has ended and its messages were shown: the window unlocks and shows the session.
    void finished();

  private:
    Session& session_;
    MessageBoxes& boxes_;
    JobWorker worker_;
};

}  // namespace galopex

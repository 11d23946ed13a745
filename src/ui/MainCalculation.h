#pragma once

#include <QObject>
#include <functional>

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
    // Runs another long job of the window (the bets saved or viewed) on the same worker, the
    // window locked as for a calculation and "Detener" at hand. `then` runs on the window's
    // thread once the job has ended and its messages were shown.
    void run(JobWorker::Job job, std::function<void()> then);
    void stop() { worker_.requestStop(); }
    // Stops a run under way and waits for it, before the session it works on goes away.
    void shutDown() { worker_.shutDown(); }

  signals:
    // The run has begun: the window locks itself. From here until finished() only the worker
    // touches the session.
    void started();
    void progressed(const galopex::Progress& progress);
    // How far a job other than the calculation has come: only the progress bar shows it.
    void percentProgressed(int percent);
    // The run has ended and its messages were shown: the window unlocks and shows the session.
    void finished();

  private:
    Session& session_;
    MessageBoxes& boxes_;
    JobWorker worker_;
    bool calculating_ = false;
    std::function<void()> then_;
};

}  // namespace galopex

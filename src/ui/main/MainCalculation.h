#pragma once

#include <QObject>
#include <functional>

namespace galopex {

class JobWorker;
class MessageBoxes;
class Session;

// The window's side of "&CALCULAR": the checks and the colocado question on the window's
// thread, then the calculation itself on the window's one worker.
class MainCalculation : public QObject {
    Q_OBJECT

  public:
    MainCalculation(Session& session, MessageBoxes& boxes, JobWorker& worker,
                    QObject* parent = nullptr);

    void calculate();

  private:
    Session& session_;
    MessageBoxes& boxes_;
    JobWorker& worker_;
};

}  // namespace galopex

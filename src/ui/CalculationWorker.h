#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "core/Progress.h"
#include "ui/MainDeferredMessages.h"

namespace galopex {

class Notifier;

// Runs one long engine job (the calculation) on a worker thread while the window's thread
// stays free. A timer polls the job's Progress; the job's messages are shown on the window's
// thread, through `shown`, once it has ended.
class CalculationWorker : public QObject {
    Q_OBJECT

  public:
    using Job = std::function<void(Progress&, Notifier&)>;
    static constexpr int kPollMilliseconds = 100;

    explicit CalculationWorker(Notifier& shown, QObject* parent = nullptr);
    // A window closed by force still waits for its job, stopped first.
    ~CalculationWorker() override;

    void start(Job job);
    bool running() const { return running_; }
    // The stop request of "Detener"; repeated at every tick until the job ends, so a job that
    // clears its stop flag as it starts still sees it.
    void requestStop();

  signals:
    void progressed(const galopex::Progress& progress);
    void finished();

  private:
    void poll();

    Notifier& shown_;
    std::unique_ptr<Progress> progress_;
    MainDeferredMessages messages_;
    std::thread thread_;
    std::atomic<bool> done_{false};
    bool running_ = false;
    bool stopPressed_ = false;
    QTimer timer_;
};

}  // namespace galopex

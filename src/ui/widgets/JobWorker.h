#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "core/Progress.h"
#include "ui/messages/DeferredMessages.h"

namespace galopex {

class Notifier;

// Runs one long engine job (a calculation, a guarantees count) on a worker thread while the
// window's thread stays free. Each job gets a fresh Progress, so a stop of an earlier job never
// reaches the next one. A timer polls the job's Progress; the job's messages are shown on the
// window's thread, through `shown`, once it has ended.
class JobWorker : public QObject {
    Q_OBJECT

  public:
    using Job = std::function<void(Progress&, Notifier&)>;
    static constexpr int kPollMilliseconds = 100;

    explicit JobWorker(Notifier& shown, QObject* parent = nullptr);
    ~JobWorker() override;

    void start(Job job);
    bool running() const { return running_; }
    // The stop request of "Detener".
    void requestStop();
    // Stops the job, if any, and waits for its thread. Its messages are dropped and finished()
    // is not emitted: the owner is going away. Whatever the job works on must outlive this call.
    void shutDown();

  signals:
    // A job is about to begin: the owner locks what the job works on. Emitted on the window's
    // thread before the job's thread exists, so the owner may still read the session.
    void started();
    void progressed(const galopex::Progress& progress);
    void finished();

  private:
    void poll();

    Notifier& shown_;
    std::unique_ptr<Progress> progress_;
    DeferredMessages messages_;
    std::thread thread_;
    std::atomic<bool> done_{false};
    bool running_ = false;
    QTimer timer_;
};

}  // namespace galopex

#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "core/Progress.h"
#include "core/ShortageMessages.h"
#include "core/ThreadStart.h"
#include "ui/messages/DeferredMessages.h"

namespace galopex {

class Notifier;

// Runs one long engine job (a calculation, a guarantees count) on a worker thread while the
// window's thread stays free. Each job gets a fresh Progress, so a stop of an earlier job never
// reaches the next one. A timer polls the job's Progress for the bar; the end of the job is
// signalled from its thread. On the window's thread, in this order: the job's result goes to
// `then`, the job's messages are shown through `shown`, finished() is emitted. The job itself
// writes nothing the window reads: whatever it produces travels in its result. When the system
// refuses the thread, the job does not run: the refusal is shown and finished() is emitted.
class JobWorker : public QObject {
    Q_OBJECT

  public:
    static constexpr int kPollMilliseconds = 100;

    explicit JobWorker(Notifier& shown, QObject* parent = nullptr,
                       StartThread startWith = &startThread);
    ~JobWorker() override;

    // `job(Progress&, Notifier&)` runs on the worker and returns a value; `then(value)` receives
    // it on the window's thread. A job stopped by shutDown() hands nothing back, nor one that ran
    // out of memory (that is shown). False when the job was not started: another is running, or
    // the system refused the thread.
    template <class JobFunction, class Then>
    bool start(JobFunction job, Then then) {
        using Result = std::invoke_result_t<JobFunction&, Progress&, Notifier&>;
        auto result = std::make_shared<std::optional<Result>>();
        return run(
            [job = std::move(job), result](Progress& progress, Notifier& notifier) mutable {
                // Out of memory a job ends with nothing handed back: the program and what the
                // user has open go on.
                try {
                    result->emplace(job(progress, notifier));
                } catch (const std::bad_alloc&) {
                    notifier.error(kNoMemoryToFinish);
                }
            },
            [then = std::move(then), result]() mutable {
                if (result->has_value()) then(std::move(**result));
            });
    }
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
    using Job = std::function<void(Progress&, Notifier&)>;
    bool run(Job job, std::function<void()> handBack);
    // The job's thread was refused: says so and ends the job unrun. False.
    bool refuse(int errorNumber);
    void finish();

    Notifier& shown_;
    StartThread start_;
    std::unique_ptr<Progress> progress_;
    DeferredMessages messages_;
    std::function<void()> handBack_;
    std::thread thread_;
    bool running_ = false;
    QTimer timer_;
};

}  // namespace galopex

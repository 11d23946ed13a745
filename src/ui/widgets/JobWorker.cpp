#include "ui/widgets/JobWorker.h"

#include <string>

#include "core/SystemErrorText.h"

namespace galopex {

JobWorker::JobWorker(Notifier& shown, QObject* parent, StartThread startWith)
    : QObject(parent), shown_(shown), start_(startWith), progress_(std::make_unique<Progress>()) {
    timer_.setInterval(kPollMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { emit progressed(*progress_); });
}

JobWorker::~JobWorker() {
    shutDown();
}

bool JobWorker::run(Job job, std::function<void()> handBack) {
    if (running_) return false;
    progress_ = std::make_unique<Progress>();
    handBack_ = std::move(handBack);
    running_ = true;
    emit started();
    int refusal = 0;
    thread_ = startIfGiven(
        start_,
        [this, job = std::move(job)] {
            job(*progress_, messages_);
            // Queued to this object: a worker destroyed meanwhile drops the call with its events.
            QMetaObject::invokeMethod(this, &JobWorker::finish, Qt::QueuedConnection);
        },
        &refusal);
    if (!thread_.joinable()) return refuse(refusal);
    timer_.start();
    return true;
}

bool JobWorker::refuse(int errorNumber) {
    handBack_ = nullptr;
    running_ = false;
    shown_.error(std::string(kNoThreadToStart) + systemErrorText(errorNumber));
    emit finished();
    return false;
}

void JobWorker::requestStop() {
    if (running_) progress_->requestStop();
}

void JobWorker::shutDown() {
    timer_.stop();
    if (thread_.joinable()) {
        progress_->cancel();
        thread_.join();
    }
    handBack_ = nullptr;
    running_ = false;
}

void JobWorker::finish() {
    // A job already joined by shutDown() has nothing more to hand back.
    if (!thread_.joinable()) return;
    timer_.stop();
    thread_.join();
    if (handBack_) std::exchange(handBack_, nullptr)();
    // Still running while its messages are on screen: the window stays locked until after.
    messages_.replay(shown_);
    running_ = false;
    emit finished();
}

}  // namespace galopex

#include "ui/widgets/JobWorker.h"

namespace galopex {

JobWorker::JobWorker(Notifier& shown, QObject* parent)
    : QObject(parent), shown_(shown), progress_(std::make_unique<Progress>()) {
    timer_.setInterval(kPollMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &JobWorker::poll);
}

JobWorker::~JobWorker() {
    shutDown();
}

void JobWorker::start(Job job) {
    if (running_) return;
    progress_ = std::make_unique<Progress>();
    done_ = false;
    running_ = true;
    emit started();
    thread_ = std::thread([this, job = std::move(job)] {
        job(*progress_, messages_);
        done_.store(true, std::memory_order_release);
    });
    timer_.start();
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
    running_ = false;
}

void JobWorker::poll() {
    if (!done_.load(std::memory_order_acquire)) {
        emit progressed(*progress_);
        return;
    }
    timer_.stop();
    thread_.join();
    // Still running while its messages are on screen: the window stays locked until after.
    messages_.replay(shown_);
    running_ = false;
    emit finished();
}

}  // namespace galopex

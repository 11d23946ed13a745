#include "ui/CalculationWorker.h"

namespace galopex {

CalculationWorker::CalculationWorker(Notifier& shown, QObject* parent)
    : QObject(parent), shown_(shown), progress_(std::make_unique<Progress>()) {
    timer_.setInterval(kPollMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &CalculationWorker::poll);
}

CalculationWorker::~CalculationWorker() {
    if (!thread_.joinable()) return;
    progress_->requestStop();
    thread_.join();
}

void CalculationWorker::start(Job job) {
    if (running_) return;
    // A fresh progress per job, so nothing of the previous run shows.
    progress_ = std::make_unique<Progress>();
    done_ = false;
    stopPressed_ = false;
    running_ = true;
    thread_ = std::thread([this, job = std::move(job)] {
        job(*progress_, messages_);
        done_.store(true, std::memory_order_release);
    });
    timer_.start();
}

void CalculationWorker::requestStop() {
    if (!running_) return;
    stopPressed_ = true;
    progress_->requestStop();
}

void CalculationWorker::poll() {
    if (!done_.load(std::memory_order_acquire)) {
        if (stopPressed_) progress_->requestStop();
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

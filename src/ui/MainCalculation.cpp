#include "ui/MainCalculation.h"

#include "core/Session.h"
#include "pipeline/Calculation.h"
#include "ui/MessageBoxes.h"

namespace galopex {

MainCalculation::MainCalculation(Session& session, MessageBoxes& boxes, QObject* parent)
    : QObject(parent), session_(session), boxes_(boxes), worker_(boxes) {
    connect(&worker_, &JobWorker::progressed, this, [this](const Progress& progress) {
        if (calculating_)
            emit progressed(progress);
        else
            emit percentProgressed(progress.percent());
    });
    connect(&worker_, &JobWorker::finished, this, [this] {
        std::function<void()> then = std::move(then_);
        then_ = nullptr;
        emit finished();
        if (then) then();
    });
}

void MainCalculation::run(JobWorker::Job job, std::function<void()> then) {
    if (running()) return;
    calculating_ = false;
    then_ = std::move(then);
    emit started();
    worker_.start(std::move(job));
}

void MainCalculation::calculate() {
    if (running()) return;
    // The checks read nothing of a progress; they may ask and correct the options, which must
    // happen here, on the window's thread. The worker gets only the corrected settings.
    Progress unused;
    const std::optional<ReductionSettings> settings =
        Calculation(session_, unused, boxes_).prepare();
    if (!settings) return;
    calculating_ = true;
    then_ = nullptr;
    emit started();
    worker_.start([this, settings = *settings](Progress& progress, Notifier& notifier) {
        Calculation(session_, progress, notifier).execute(settings);
    });
}

}  // namespace galopex

#include "ui/MainCalculation.h"

#include "core/Session.h"
#include "pipeline/Calculation.h"
#include "ui/MessageBoxes.h"

namespace galopex {

MainCalculation::MainCalculation(Session& session, MessageBoxes& boxes, QObject* parent)
    : QObject(parent), session_(session), boxes_(boxes), worker_(boxes) {
    connect(&worker_, &JobWorker::progressed, this, &MainCalculation::progressed);
    connect(&worker_, &JobWorker::finished, this, &MainCalculation::finished);
}

void MainCalculation::calculate() {
    if (running()) return;
    // The checks read nothing of a progress; they may ask and correct the options, which must
    // happen here, on the window's thread. The worker gets only the corrected settings.
    Progress unused;
    const std::optional<ReductionSettings> settings =
        Calculation(session_, unused, boxes_).prepare();
    if (!settings) return;
    emit started();
    worker_.start([this, settings = *settings](Progress& progress, Notifier& notifier) {
        Calculation(session_, progress, notifier).execute(settings);
    });
}

}  // namespace galopex

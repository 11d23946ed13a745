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
    // The checks read nothing of a progress; they only may ask, which must happen here.
    Progress unused;
    if (!Calculation(session_, unused, boxes_).confirm()) return;
    emit started();
    worker_.start([this](Progress& progress, Notifier& notifier) {
        Calculation(session_, progress, notifier).execute();
    });
}

}  // namespace galopex

#include "ui/MainCalculation.h"

#include "core/Calculation.h"
#include "core/MainWindowModel.h"
#include "ui/MessageBoxes.h"

namespace galopex {

MainCalculation::MainCalculation(MainWindowModel& model, MessageBoxes& boxes, QObject* parent)
    : QObject(parent), model_(model), boxes_(boxes), worker_(boxes) {
    connect(&worker_, &CalculationWorker::progressed, this, &MainCalculation::progressed);
    connect(&worker_, &CalculationWorker::finished, this, &MainCalculation::finished);
}

void MainCalculation::calculate() {
    if (running()) return;
    // The checks read nothing of a progress; they only may ask, which must happen here.
    Progress unused;
    if (!Calculation(model_, unused, boxes_).confirm()) return;
    emit started();
    worker_.start([this](Progress& progress, Notifier& notifier) {
        Calculation(model_, progress, notifier).execute();
    });
}

}  // namespace galopex

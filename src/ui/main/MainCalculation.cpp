#include "ui/main/MainCalculation.h"

#include "core/Session.h"
#include "pipeline/Calculation.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/widgets/JobWorker.h"

namespace galopex {

MainCalculation::MainCalculation(Session& session, MessageBoxes& boxes, JobWorker& worker,
                                 QObject* parent)
    : QObject(parent), session_(session), boxes_(boxes), worker_(worker) {}

void MainCalculation::calculate() {
    if (worker_.running()) return;
    // The checks read nothing of a progress; they may ask and correct the options, which must
    // happen here, on the window's thread. The worker gets only the corrected settings.
    Progress unused;
    const std::optional<ReductionSettings> settings =
        Calculation(session_, unused, boxes_).prepare();
    if (!settings) return;
    // The calculation fills the session, which the window leaves alone until the job has ended.
    worker_.start(
        [&session = session_, settings = *settings](Progress& progress, Notifier& notifier) {
            const bool ran = Calculation(session, progress, notifier).execute(settings);
            // The windows after it read the final list only; the rest would hold hundreds of MB.
            session.state().releaseCalculationLists();
            return ran;
        },
        [](bool) {});
}

}  // namespace galopex

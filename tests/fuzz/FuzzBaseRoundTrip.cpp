// libFuzzer target: any bytes as an XML base, loaded, saved and loaded again. The reopened base
// must condition every bet as the first load did and give the same summary.

#include "ConditionVerdicts.h"
#include "FuzzInput.h"
#include "core/AppState.h"
#include "core/Session.h"
#include "files/base/BaseReader.h"
#include "files/base/BaseWriter.h"
#include "files/reports/SummaryReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace galopex;
    static const fuzz::ScratchFile saved("saved");
    std::string path = fuzz::writeInput(data, size);
    AppState state;
    Session session(state);
    loadBase(session, path, "fuzz.xml");
    std::string error;
    if (!saveBase(session, saved.path(), error, {"d", "t"})) __builtin_trap();
    AppState reopenedState;
    Session reopened(reopenedState);
    if (loadBase(reopened, saved.path(), "fuzz.xml").fileUnreadable) __builtin_trap();
    if (fuzz::conditionVerdicts(reopenedState.conditions) !=
        fuzz::conditionVerdicts(state.conditions))
        __builtin_trap();
    if (summaryText(reopened) != summaryText(session)) __builtin_trap();
    return 0;
}

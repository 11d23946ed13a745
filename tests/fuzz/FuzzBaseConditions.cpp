// libFuzzer target: any bytes as an XML base, loaded, its forecast developed (when small) and
// conditioned, and its summary written. The discard counters must add up and the summary must
// be whole.

#include "ConditionVerdicts.h"
#include "FuzzInput.h"
#include "conditions/Conditioning.h"
#include "core/AppState.h"
#include "core/Development.h"
#include "core/Session.h"
#include "files/base/BaseReader.h"
#include "files/reports/SummaryReport.h"

namespace {

// Large enough for the filters to matter, small enough for thousands of runs a second.
constexpr int64_t kMostBets = 20000;

void conditionForecast(galopex::Session& session, bool reduceColocado) {
    using namespace galopex;
    AppState& state = session.state();
    HorseSelection selection = forecastSelection(session.grid, reduceColocado);
    const int64_t total = developmentSize(selection);
    if (total == 0 || total > kMostBets) return;
    developForecast(selection, state.bets);
    state.totalDev = static_cast<int32_t>(total);
    state.passFlags.assign(static_cast<size_t>(total) + 1, 0);
    const int32_t eliminated = conditionBets(state, reduceColocado);
    int32_t flagged = 0;
    for (int64_t k = 1; k <= total; ++k) flagged += state.passFlags.passes(k) ? 0 : 1;
    if (eliminated != flagged || eliminated > total) __builtin_trap();
    if (state.groupsDiscarded < 0 || state.twinsDiscarded < 0 || state.ratingsDiscarded < 0 ||
        state.groupsDiscarded + state.twinsDiscarded + state.ratingsDiscarded > eliminated)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace galopex;
    std::string path = fuzz::writeInput(data, size);
    AppState state;
    Session session(state);
    loadBase(session, path, "fuzz.xml");
    for (bool reduceColocado : {true, false}) conditionForecast(session, reduceColocado);
    fuzz::conditionVerdicts(state.conditions);
    const std::string summary = summaryText(session);
    if (summary.rfind("RESUMEN\r\n", 0) != 0 || !summary.ends_with("\r\n\r\n")) __builtin_trap();
    return 0;
}

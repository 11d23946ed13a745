// "&CALCULAR" of every horse in every race (64,000,000 bets): how long each phase takes, the
// longest wait between two moves of the bar, and how long a stop requested in a phase (a third
// of the way into it, or as it begins) takes to end the run, its lists released as the window does.
// Printed, never asserted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "core/Progress.h"
#include "core/Session.h"
#include "core/SilentNotifier.h"
#include "pipeline/Calculation.h"

namespace galopex {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The bar as the window polls it, with the longest quiet spell between two of its moves.
class TimedBar : public Progress {
  public:
    void setPercent(int percent) override {
        Progress::setPercent(percent);
        const Clock::time_point now = Clock::now();
        std::lock_guard<std::mutex> lock(mutex_);
        const double gap = std::chrono::duration<double, std::milli>(now - last_).count();
        if (gap > longestGap_) {
            longestGap_ = gap;
            gapEnd_ = std::string(phase()) + " " + std::to_string(percent);
        }
        last_ = now;
    }
    double longestGapMs() {
        std::lock_guard<std::mutex> lock(mutex_);
        return longestGap_;
    }
    // The phase and percentage the longest wait ended on.
    std::string gapEnd() {
        std::lock_guard<std::mutex> lock(mutex_);
        return gapEnd_;
    }

  private:
    std::mutex mutex_;
    Clock::time_point last_ = Clock::now();
    double longestGap_ = 0;
    std::string gapEnd_;
};

struct Run {
    AppState state;
    Session session{state};
    SilentNotifier notifier;
    TimedBar bar;

    Run(int reductionType, bool reduceColocado) {
        for (int p = 1; p <= 6; ++p)
            for (int h = 1; h <= 20; ++h) session.clickCell(p, h);
        session.setReduceColocadoChecked(reduceColocado);
        session.options.typeIndex = reductionType;
    }
};

// Runs the calculation on a thread of its own, as the window's worker does; with a `phase`,
// stops it once `atPercent` of that phase is done and returns how long the run took to end.
double stopDuring(Run& run, const char* phase, int atPercent) {
    std::future<void> job = std::async(std::launch::async, [&run] {
        Calculation(run.session, run.bar, run.notifier).run();
        run.state.releaseCalculationLists();
    });
    while (job.wait_for(std::chrono::microseconds(200)) != std::future_status::ready) {
        if (std::strcmp(run.bar.phase(), phase) != 0 || run.bar.percent() < atPercent) continue;
        const Clock::time_point asked = Clock::now();
        run.bar.requestStop();
        job.wait();
        return millisecondsSince(asked);
    }
    return -1;  // the phase never came, or ended before a third of it was seen
}

void stopInPhase(benchmark::State& state, const char* phase, int reductionType, bool reduceColocado,
                 int atPercent = 33) {
    for (auto _ : state) {
        Run run(reductionType, reduceColocado);
        const Clock::time_point start = Clock::now();
        state.counters["stop_to_free_ms"] = stopDuring(run, phase, atPercent);
        state.counters["run_ms"] = millisecondsSince(start);
        state.counters["longest_bar_gap_ms"] = run.bar.longestGapMs();
        state.SetLabel("longest wait ends at " + run.bar.gapEnd());
        state.counters["final_bets"] = run.session.reductionShown;
    }
}

// The whole run with no stop: how long it takes and the longest wait for the bar.
void wholeRun(benchmark::State& state, int reductionType, bool reduceColocado) {
    for (auto _ : state) {
        Run run(reductionType, reduceColocado);
        const Clock::time_point start = Clock::now();
        stopDuring(run, "", 101);
        state.counters["run_ms"] = millisecondsSince(start);
        state.counters["longest_bar_gap_ms"] = run.bar.longestGapMs();
        state.SetLabel("longest wait ends at " + run.bar.gapEnd());
        state.counters["final_bets"] = run.session.reductionShown;
    }
}

BENCHMARK_CAPTURE(wholeRun, al_directo, 0, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(stopInPhase, development, "Desarrollando", 0, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(stopInPhase, conditioning, "Condicionando", 0, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(stopInPhase, listing, "Preparando las apuestas", 0, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(stopInPhase, copy, "Copiando las apuestas", 0, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// With a reduction: as soon as it begins (the coverage build), and in its first cycle.
BENCHMARK_CAPTURE(stopInPhase, reduction_start, "Reduciendo", 1, true, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(stopInPhase, reduction_first_cycle, "Reduciendo", 1, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// The colocado not reduced: 3,200,000 bets, and a hand-out that is never cut short.
BENCHMARK_CAPTURE(wholeRun, colocado_handed_out, 0, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(stopInPhase, hand_out, "Repartiendo el colocado", 0, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace galopex

BENCHMARK_MAIN();

#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace galopex {

// What a long loop reports and the stop request it checks. The window sets the stop from its
// "Detener" button and polls the counters from a timer; the command line stops by cycles or
// by time. Every counter is atomic, so another thread may read them while a run goes on. One
// Progress serves one run: a stop, once requested, ends the current phase of the run (the
// cycles, then the list shortening after them) and a cancel ends every phase.
class Progress {
  public:
    virtual ~Progress() = default;

    // Checked at the loop's fixed points only; a stop is never an error.
    virtual bool stopRequested() { return stop_.load(std::memory_order_relaxed); }
    void requestStop() { stop_.store(true, std::memory_order_relaxed); }
    // A stop that no later phase forgets (the window is going away).
    void cancel() {
        cancelled_.store(true, std::memory_order_relaxed);
        requestStop();
    }
    // Begins the next phase of the run: the stop that ended the previous one is forgotten, so
    // only a stop requested from now on ends this one. Limits of the previous phase end with it.
    virtual void startPhase() {
        if (!cancelled_.load(std::memory_order_relaxed))
            stop_.store(false, std::memory_order_relaxed);
    }

    // Percentage of the current job (the progress bar).
    virtual void setPercent(int percent) { percent_.store(percent, std::memory_order_relaxed); }
    // Names the work the percentage measures from now on ("Condicionando"), a text that lives
    // as long as the program; the bar starts again from 0.
    virtual void setPhase(const char* name) {
        phase_.store(name, std::memory_order_relaxed);
        setPercent(0);
    }
    // True while the coverage table is built ("Analizando ...").
    virtual void setAnalysing(bool on) { analysing_.store(on, std::memory_order_relaxed); }
    // Completed cycles, announced as each cycle ends.
    virtual void cycleCompleted(int64_t cycles) {
        cycles_.store(cycles, std::memory_order_relaxed);
    }
    // Size of the best list so far.
    virtual void setBestCount(int32_t count) { best_.store(count, std::memory_order_relaxed); }
    // The fewest bets any list with the run's guarantee can have (0: not known).
    virtual void setLowerBound(int32_t count) {
        lowerBound_.store(count, std::memory_order_relaxed);
    }
    // Bets left by the conditioning, known before the reduction starts.
    virtual void setConditioned(int32_t count) {
        conditioned_.store(count, std::memory_order_relaxed);
    }
    // Bets read so far by an import.
    virtual void setImported(int32_t count) { imported_.store(count, std::memory_order_relaxed); }

    int percent() const { return percent_.load(std::memory_order_relaxed); }
    const char* phase() const { return phase_.load(std::memory_order_relaxed); }
    bool analysing() const { return analysing_.load(std::memory_order_relaxed); }
    int64_t cycles() const { return cycles_.load(std::memory_order_relaxed); }
    int32_t bestCount() const { return best_.load(std::memory_order_relaxed); }
    int32_t lowerBound() const { return lowerBound_.load(std::memory_order_relaxed); }
    int32_t conditioned() const { return conditioned_.load(std::memory_order_relaxed); }
    int32_t imported() const { return imported_.load(std::memory_order_relaxed); }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<int> percent_{0};
    std::atomic<const char*> phase_{""};
    std::atomic<bool> analysing_{false};
    std::atomic<int64_t> cycles_{0};
    std::atomic<int32_t> best_{0};
    std::atomic<int32_t> lowerBound_{0};
    std::atomic<int32_t> conditioned_{0};
    std::atomic<int32_t> imported_{0};
};

}  // namespace galopex

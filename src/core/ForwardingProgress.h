#pragma once

#include <cstdint>

#include "core/Progress.h"

namespace galopex {

// A Progress for one part of a run that passes every report on to the run's own Progress, so
// the window and the command line see the part as part of the run. What ends the part is left
// to the subclass.
class ForwardingProgress : public Progress {
  public:
    explicit ForwardingProgress(Progress& run) : run_(run) {}

    void setPercent(int percent) override { run_.setPercent(percent); }
    void setPhase(const char* name) override { run_.setPhase(name); }
    void setAnalysing(bool on) override { run_.setAnalysing(on); }
    void cycleCompleted(int64_t cycles) override { run_.cycleCompleted(cycles); }
    void setBestCount(int32_t count) override { run_.setBestCount(count); }
    void setLowerBound(int32_t count) override { run_.setLowerBound(count); }
    void setConditioned(int32_t count) override { run_.setConditioned(count); }
    void setImported(int32_t count) override { run_.setImported(count); }

  protected:
    Progress& run() { return run_; }

  private:
    Progress& run_;
};

// The part of a run before its cycles: only a stop somebody asked for ("Detener", Ctrl+C) ends
// it, never the run's own cycle or time limits, which belong to the cycles.
class AskedStopProgress : public ForwardingProgress {
  public:
    using ForwardingProgress::ForwardingProgress;

    bool stopRequested() override {
        // The base's flag only: a subclass's limits are not read here.
        return Progress::stopRequested() || run().Progress::stopRequested();
    }
};

}  // namespace galopex

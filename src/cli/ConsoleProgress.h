#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "cli/ProgressPrinter.h"
#include "cli/StopLimits.h"
#include "core/Progress.h"

namespace galopex {

// The progress of a command: stops the cycles of a run after a number of completed cycles or a
// number of seconds, whichever comes first, and with --progress shows every percentage on
// standard error.
class ConsoleProgress : public Progress {
  public:
    // The name of the phase an import reports.
    static constexpr const char* kImporting = "Importando apuestas";

    // No limit at all.
    ConsoleProgress() : ConsoleProgress(0, kUnlimitedSeconds) {}
    // `seconds` of kUnlimitedSeconds or more set no time limit. They count from the start of
    // the reduction, not of the command: the load, an import, the development and the
    // conditioning before it take what they take.
    ConsoleProgress(int64_t cycleLimit, double seconds)
        : cycleLimit_(cycleLimit), seconds_(seconds) {}

    // Shows the progress from now on, on standard error.
    void show();

    bool stopRequested() override {
        if (Progress::stopRequested()) return true;
        if (std::chrono::steady_clock::now() >= deadline_) requestStop();
        return Progress::stopRequested();
    }
    // The limits are the cycles' own: a later phase (the list shortening) brings its time.
    void startPhase() override {
        cycleLimit_ = 0;
        deadline_ = std::chrono::steady_clock::time_point::max();
        Progress::startPhase();
    }
    // A reduction begins with the analysis of its coverage.
    void setAnalysing(bool on) override {
        if (on) deadline_ = deadlineAfter(seconds_);
        Progress::setAnalysing(on);
    }
    void cycleCompleted(int64_t cycles) override {
        Progress::cycleCompleted(cycles);
        if (cycleLimit_ > 0 && cycles >= cycleLimit_) requestStop();
    }
    void setPercent(int percent) override {
        Progress::setPercent(percent);
        if (printer_) printer_->show(phase(), percent);
    }
    // An import of the file `path` begins: the bets it reads are shown as the share of the
    // bets the file's size holds.
    void expectImport(const std::string& path);
    // show() for an import of `path` that begins now.
    void showImport(const std::string& path) {
        show();
        expectImport(path);
    }
    void setImported(int32_t count) override;
    void setPhase(const char* name) override {
        finishImport();
        Progress::setPhase(name);
    }
    // Ends the shown progress's line.
    void endShown() {
        finishImport();
        if (printer_) printer_->end();
    }

  private:
    // An import under way has read its whole file once the next phase begins.
    void finishImport() {
        if (expectedBets_ == 0) return;
        expectedBets_ = 0;
        setPercent(100);
    }
    // Converted only below the limit, where the clock's count cannot overflow.
    static std::chrono::steady_clock::time_point deadlineAfter(double seconds) {
        if (!(seconds < kUnlimitedSeconds)) return std::chrono::steady_clock::time_point::max();
        return std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(seconds));
    }

    int64_t cycleLimit_;
    double seconds_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
    std::unique_ptr<ProgressPrinter> printer_;
    int64_t expectedBets_ = 0;
};

}  // namespace galopex

#pragma once

#include <exception>
#include <functional>
#include <thread>
#include <utility>

#include "core/ThreadStart.h"

namespace galopex {

// Work done on a thread of its own while the caller gets on with something else; when the
// system refuses the thread, the work is done by the caller when it asks for the result, so a
// system short of threads is slower but gives the same.
template <typename Result>
class WorkBeside {
  public:
    WorkBeside(StartThread start, std::function<Result()> work) : work_(std::move(work)) {
        thread_ = startIfGiven(start, [this] {
            try {
                result_ = work_();
            } catch (...) {
                failure_ = std::current_exception();
            }
        });
    }
    WorkBeside(const WorkBeside&) = delete;
    WorkBeside& operator=(const WorkBeside&) = delete;
    ~WorkBeside() {
        if (thread_.joinable()) thread_.join();
    }

    // What the work returned; its failure is thrown here. Asked once.
    Result result() {
        if (!thread_.joinable()) return work_();
        thread_.join();
        if (failure_) std::rethrow_exception(failure_);
        return result_;
    }

  private:
    std::function<Result()> work_;
    Result result_{};
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace galopex

/*
 * Lets core tests compare what was reported: each list keeps its texts in call order, and every
 * question gets the answer chosen at construction.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Notifier.h"

namespace galopex::test {

// Records every message and answers questions with a fixed answer.
class RecordingNotifier : public Notifier {
  public:
    // Yes by default, so code that asks before going on proceeds unless a test passes false.
    explicit RecordingNotifier(bool answer = true) : answer_(answer) {}
    void error(const std::string& text) override { errors.push_back(text); }
    void warning(const std::string& text) override { warnings.push_back(text); }
    bool ask(const std::string& text) override {
        questions.push_back(text);
        return answer_;
    }
    std::vector<std::string> errors, warnings, questions;

  private:
    bool answer_;
};

}  // namespace galopex::test

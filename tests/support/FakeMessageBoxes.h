#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/messages/MessageBoxes.h"

namespace galopex::test {

struct ShownMessage {
    std::string kind;  // "error", "warning", "question" or "information"
    std::string title;
    std::string text;
    bool operator==(const ShownMessage&) const = default;
};

// Records every message instead of showing it, and answers questions from a queue (No when
// the queue is empty, as the preselected button would).
class FakeMessageBoxes : public MessageBoxes {
  public:
    void error(const std::string& text) override { record({"error", "GALOPEX", text}); }
    void warning(const std::string& text) override { record({"warning", "GALOPEX", text}); }
    bool ask(const std::string& text) override {
        record({"question", "GALOPEX", text});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void information(const std::string& title, const std::string& text) override {
        record({"information", title, text});
    }

    std::string last() const { return shown.empty() ? std::string() : shown.back().text; }
    std::string lastKind() const { return shown.empty() ? std::string() : shown.back().kind; }

    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
    // Called as each message appears, to look at the window behind it.
    std::function<void(const ShownMessage&)> whenShown;

  private:
    void record(const ShownMessage& message) {
        shown.push_back(message);
        if (whenShown) whenShown(message);
    }
};

}  // namespace galopex::test

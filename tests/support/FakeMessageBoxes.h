#pragma once

#include <deque>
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
    void error(const std::string& text) override { shown.push_back({"error", "GALOPEX", text}); }
    void warning(const std::string& text) override {
        shown.push_back({"warning", "GALOPEX", text});
    }
    bool ask(const std::string& text) override {
        shown.push_back({"question", "GALOPEX", text});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void information(const std::string& title, const std::string& text) override {
        shown.push_back({"information", title, text});
    }

    std::string last() const { return shown.empty() ? std::string() : shown.back().text; }
    std::string lastKind() const { return shown.empty() ? std::string() : shown.back().kind; }

    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
};

}  // namespace galopex::test

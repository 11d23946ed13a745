#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/MessageBoxes.h"

namespace galopex {

// Records every message instead of showing it, and answers questions from a queue (No when
// the queue is empty, as the preselected button would).
class FakeMessageBoxes : public MessageBoxes {
  public:
    struct Shown {
        std::string kind;  // "error", "warning", "question", "information"
        std::string text;
    };

    void error(const std::string& text) override { shown.push_back({"error", text}); }
    void warning(const std::string& text) override { shown.push_back({"warning", text}); }
    bool ask(const std::string& text) override {
        shown.push_back({"question", text});
        if (answers.empty()) return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void information(const std::string& title, const std::string& text) override {
        shown.push_back({"information", text});
        informationTitle = title;
    }

    std::string last() const { return shown.empty() ? std::string() : shown.back().text; }
    std::string lastKind() const { return shown.empty() ? std::string() : shown.back().kind; }

    std::vector<Shown> shown;
    std::deque<bool> answers;
    std::string informationTitle;
};

}  // namespace galopex

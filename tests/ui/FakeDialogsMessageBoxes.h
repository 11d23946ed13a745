#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/MessageBoxes.h"

namespace galopex::test {

struct ShownMessage {
    std::string kind;  // "error", "warning", "ask" or "information"
    std::string title;
    std::string text;
    bool operator==(const ShownMessage&) const = default;
};

// Records every box instead of showing it; questions take the queued answers, then No.
class FakeDialogsMessageBoxes : public MessageBoxes {
  public:
    void error(const std::string& text) override { shown.push_back({"error", "GALOPEX", text}); }
    void warning(const std::string& text) override {
        shown.push_back({"warning", "GALOPEX", text});
    }
    bool ask(const std::string& text) override {
        shown.push_back({"ask", "GALOPEX", text});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void information(const std::string& title, const std::string& text) override {
        shown.push_back({"information", title, text});
    }

    std::deque<bool> answers;
    std::vector<ShownMessage> shown;
};

}  // namespace galopex::test

#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/Notifier.h"

namespace galopex {

// The notifier of a job on the worker thread: it keeps the messages, in order, until the
// window's thread shows them after the job. A job on the worker asks nothing; a question that
// came anyway is answered No, the answer that changes nothing.
class DeferredMessages : public Notifier {
  public:
    void error(const std::string& text) override { keep(Kind::Error, text); }
    void warning(const std::string& text) override { keep(Kind::Warning, text); }
    bool ask(const std::string&) override { return false; }

    // Shows the kept messages through `shown` and forgets them.
    void replay(Notifier& shown);

  private:
    enum class Kind { Error, Warning };
    struct Message {
        Kind kind;
        std::string text;
    };
    void keep(Kind kind, const std::string& text);

    std::mutex mutex_;
    std::vector<Message> messages_;
};

}  // namespace galopex

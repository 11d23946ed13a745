/*
 * Stores a job's errors and warnings under a mutex and replays them, in order, through another
 * notifier.
 */
#include "ui/messages/DeferredMessages.h"

namespace galopex {

void DeferredMessages::keep(Kind kind, const std::string& text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back({kind, text});
}

void DeferredMessages::replay(Notifier& shown) {
    std::vector<Message> messages;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Swapped out under the lock, so the boxes are shown unlocked and keep never waits on
        // them.
        messages.swap(messages_);
    }
    for (const Message& message : messages) {
        if (message.kind == Kind::Error)
            shown.error(message.text);
        else
            shown.warning(message.text);
    }
}

}  // namespace galopex

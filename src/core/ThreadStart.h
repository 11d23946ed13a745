#pragma once

#include <cerrno>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace galopex {

// Starts a thread running `body`; throws std::system_error when the system refuses one (out of
// threads or memory). What starts threads takes one of these, so that tests can refuse them.
using StartThread = std::thread (*)(std::function<void()> body);

inline std::thread startThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

// The thread `start` gives for `body`, or no thread (not joinable) when the system refuses one;
// then `refusal`, when given, receives the system's error number.
inline std::thread startIfGiven(StartThread start, std::function<void()> body,
                                int* refusal = nullptr) {
    try {
        return start(std::move(body));
    } catch (const std::system_error& refused) {
        if (refusal != nullptr) *refusal = refused.code().value();
    } catch (const std::bad_alloc&) {  // the thread's own books
        if (refusal != nullptr) *refusal = ENOMEM;
    }
    return {};
}

}  // namespace galopex

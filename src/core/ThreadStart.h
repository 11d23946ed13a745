#pragma once

#include <functional>
#include <thread>
#include <utility>

namespace galopex {

// Starts a thread running `body`; throws std::system_error when the system refuses one (out of
// threads or memory). What starts threads takes one of these, so that tests can refuse them.
using StartThread = std::thread (*)(std::function<void()> body);

inline std::thread startThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

}  // namespace galopex

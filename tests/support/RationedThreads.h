#pragma once

#include <cerrno>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

namespace galopex {

// A system that gives out `threadsLeft` more threads, then refuses as pthread_create does when
// it has none left.
inline int threadsLeft = 0;
inline std::thread rationedThread(std::function<void()> body) {
    if (threadsLeft-- <= 0) throw std::system_error(EAGAIN, std::generic_category());
    return std::thread(std::move(body));
}

}  // namespace galopex

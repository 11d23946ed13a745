#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace galopex {

// The allocator of the large lists (tens to hundreds of MB). Their memory is asked to come in
// huge pages where the system offers them on request: filling a list of 400 MB then takes a
// few hundred page faults instead of a hundred thousand, which on a virtual machine is most of
// the time a development takes. Small blocks are left as they are. Elements made without a value
// are the zeros of a fresh block: a vector resized from empty is zero-filled exactly once.
template <typename T>
class LargeBlockAllocator {
  public:
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) {}

    // The block comes zeroed: a large one straight from the system, which zeroes its pages
    // itself, so nothing is written before the list is filled.
    T* allocate(size_t n) {
        void* block = std::calloc(n, sizeof(T));
        if (block == nullptr) throw std::bad_alloc();
        askForHugePages(block, n * sizeof(T));
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t) { std::free(block); }

    // Elements made without a value keep the zeros the block came with instead of being
    // zero-filled a second time.
    template <typename U>
    void construct(U* element) {
        ::new (static_cast<void*>(element)) U;
    }
    template <typename U, typename... Args>
    void construct(U* element, Args&&... args) {
        ::new (static_cast<void*>(element)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const LargeBlockAllocator<U>&) const {
        return true;
    }

  private:
    static constexpr size_t kHugePage = size_t{2} << 20;

    // Only a hint: where the system says no, the block simply stays in ordinary pages.
    static void askForHugePages(void* block, size_t bytes) {
#ifdef MADV_HUGEPAGE
        if (bytes < 2 * kHugePage) return;
        const auto start = reinterpret_cast<uintptr_t>(block);
        const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
        const uintptr_t end = (start + bytes) & ~(kHugePage - 1);
        if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
        (void)block;
        (void)bytes;
#endif
    }
};

}  // namespace galopex

#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>

namespace galopex {

// The allocator of the large lists (tens to hundreds of MB). Their memory is asked to come in
// huge pages where the system offers them on request: filling a list of 400 MB then takes a
// few hundred page faults instead of a hundred thousand, which on a virtual machine is most of
// the time a development takes. Small blocks are left as they are.
template <typename T>
class LargeBlockAllocator {
  public:
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) {}

    T* allocate(size_t n) {
        void* block = ::operator new(n * sizeof(T));
        askForHugePages(block, n * sizeof(T));
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t) { ::operator delete(block); }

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

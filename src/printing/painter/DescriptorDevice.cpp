/*
 * Gathers writes from Qt into 256 KiB blocks and writes each block to a file descriptor with
 * writeAll, keeping the first failure in failure_. After a failure every write returns -1, and
 * nothing more reaches the descriptor.
 */
#include "printing/painter/DescriptorDevice.h"

#include <cerrno>

#include "files/AtomicFile.h"

namespace galopex {

namespace {

constexpr size_t kBlockBytes = 256 * 1024;

}  // namespace

DescriptorDevice::DescriptorDevice(int fd) : fd_(fd) {
    block_.reserve(kBlockBytes);
    open(QIODevice::WriteOnly);
}

DescriptorDevice::~DescriptorDevice() = default;

bool DescriptorDevice::flushBlock() {
    if (failure_ == 0 && !block_.empty() && !writeAll(fd_, block_.data(), block_.size()))
        failure_ = errno != 0 ? errno : EIO;
    // The block is cleared even after a failure, so its bytes are dropped and memory does not
    // grow.
    block_.clear();
    return failure_ == 0;
}

qint64 DescriptorDevice::readData(char*, qint64) {
    return -1;
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
    if (failure_ != 0) return -1;
    block_.append(data, static_cast<size_t>(size));
    // A 100-byte write onto 262,100 gathered bytes passes 262,144 and writes the whole block;
    // smaller totals wait for the next flushBlock.
    if (block_.size() >= kBlockBytes && !flushBlock()) return -1;
    return size;
}

}  // namespace galopex

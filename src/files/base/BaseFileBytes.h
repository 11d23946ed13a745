#pragma once

#include <cstdint>
#include <string>

namespace galopex {

// A real base is a few hundred KB; anything far larger is not one, and parsing it would take
// gigabytes of memory.
constexpr int64_t kMaxBaseBytes = int64_t{64} << 20;

enum class BaseBytesRead { Read, Unreadable, TooLarge };

// Reads the whole file at `path` into `bytes`, a pipe as well as a regular file, refusing one
// of more than kMaxBaseBytes before reading it (a pipe once that much has come).
BaseBytesRead readBaseBytes(const std::string& path, std::string& bytes);

}  // namespace galopex

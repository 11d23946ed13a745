#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace galopex::fuzz {

// The readers take file paths, so each input is written to one private temporary file.
inline std::string writeInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/galopex_fuzz_" + std::to_string(::getpid());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

}  // namespace galopex::fuzz

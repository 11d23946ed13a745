#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace galopex::fuzz {

// The readers take file paths, so each input is written to a private scratch file inside the
// build folder, removed when the fuzzer exits.
inline std::string scratchPath(const std::string& tag) {
    return std::string(GALOPEX_FUZZ_SCRATCH_DIR) + "/scratch_" + tag + "_" +
           std::to_string(::getpid());
}

class ScratchFile {
  public:
    explicit ScratchFile(const std::string& tag) : path_(scratchPath(tag)) {}
    ~ScratchFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

    const std::string& write(const uint8_t* data, size_t size) const {
        if (std::FILE* f = std::fopen(path_.c_str(), "wb")) {
            if (size > 0) std::fwrite(data, 1, size, f);
            std::fclose(f);
        }
        return path_;
    }

  private:
    std::string path_;
};

// The one scratch file of the input; its destructor runs at the fuzzer's exit.
inline std::string writeInput(const uint8_t* data, size_t size) {
    static const ScratchFile input("input");
    return input.write(data, size);
}

}  // namespace galopex::fuzz

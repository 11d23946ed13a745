#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace galopex::test {

// Path of a file in tests/fixtures.
inline std::string fixture(const std::string& name) {
    return std::string(GALOPEX_FIXTURES_DIR) + "/" + name;
}

// The bytes of a file, empty when it cannot be read.
inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace galopex::test

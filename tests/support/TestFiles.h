#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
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

// A private folder for one test's files, removed with everything in it at the end. Its name is
// new on every call, so neither a parallel run nor another run's leftovers can meet it.
class TempFolder {
  public:
    explicit TempFolder(const std::string& tag) : path_(uniqueFolder(tag)) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    static std::filesystem::path uniqueFolder(const std::string& tag) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("galopex_" + tag + "_XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error(
                "no temporary folder", pattern, std::error_code(errno, std::generic_category()));
        // Open to other users as an ordinary new folder is: the printing service and the
        // protection tests' other user read from it.
        std::filesystem::permissions(pattern, std::filesystem::perms(0755));
        return pattern;
    }

    std::filesystem::path path_;
};

}  // namespace galopex::test

/*
 * Compares the device and inode that stat reports, and answers false when either path cannot be
 * stat'ed, including a missing one.
 */
#include "cli/SameFile.h"

#include <sys/stat.h>

namespace galopex {

bool isSameFile(const std::string& a, const std::string& b) {
    struct stat first;
    struct stat second;
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace galopex

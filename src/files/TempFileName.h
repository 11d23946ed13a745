#pragma once

#include <string>

namespace galopex {

// Temporary files of saves are named ".galopex-<process id>-XXXXXX" beside their target, so a
// later save can tell the leftovers of a process that was killed from the files of a save
// still running.

// The name pattern for mkstemp of a temporary file in `folder` ("" or "." for the current one).
std::string tempFilePattern(const std::string& folder);

// Removes from `folder` the temporary files, owned by this user, of processes that no longer
// exist. Anything it cannot read or remove is left alone.
void removeLeftoverTempFiles(const std::string& folder);

}  // namespace galopex

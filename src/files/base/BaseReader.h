#pragma once

#include <string>

#include "core/Session.h"

namespace galopex {

struct BaseLoadResult {
    // One line per problem: section label, " : ", description, CR LF.
    std::string loadErrors;
    // The file could not be read or is not well-formed XML; nothing was taken from it.
    bool fileUnreadable = false;
    // What the window shows after the load; empty when there is nothing to show.
    std::string message;
};

// Loads the base at `path` into the session and its state. With the base built from scratch
// everything is loaded and `displayName` (default: the file's bare name) becomes the base's
// name; with the base taken from a file the forecast part is skipped and the grid and counters
// keep their state. Bad content is skipped and reported, never fatal.
BaseLoadResult loadBase(Session& session, const std::string& path,
                        const std::string& displayName = {});

}  // namespace galopex

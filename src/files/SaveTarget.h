#pragma once

#include <string>

namespace galopex {

// What a save path names, so that a save replaces a regular file only and never the link,
// device or pipe that stands at the path.
struct SaveTarget {
    enum class Kind {
        File,        // a regular file, or nothing yet: written aside, then renamed over `path`
        Descriptor,  // an open descriptor of this process (/dev/stdout, /dev/fd/N): written to it
        Stream,      // a device, FIFO or socket: opened and written directly
    };
    Kind kind = Kind::File;
    // Kind::File: the file the path leads to, the symbolic links at its end followed (relative
    // links from the folder that holds them), even when the file does not exist yet; it is as
    // relative as the path given. Kind::Stream: the path as given.
    std::string path;
    int descriptor = -1;  // Kind::Descriptor
};

// Resolves `path`. Returns false with errno set when it cannot be resolved (a loop of links,
// a folder on the way that cannot be searched).
bool resolveSaveTarget(const std::string& path, SaveTarget& target);

}  // namespace galopex

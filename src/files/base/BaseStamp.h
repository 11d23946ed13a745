#pragma once

#include <string>

namespace galopex {

// When a base was written: free text kept in the file and never read back.
struct BaseStamp {
    std::string date;
    std::string time;
};

// Now, as the user's short date and long time.
BaseStamp localBaseStamp();

}  // namespace galopex

#pragma once

#include <string>

namespace galopex {

struct AppState;

// Where a coupon lands on the page when nothing else is known, in twips.
constexpr int kDefaultCouponOffset = 1000;

// "config_imp.txt" in the program's folder; empty when there is no such folder.
std::string printerConfigurationPath();

// Sets reverseTop and reverseLeft from the file: line 1 and line 2, blanks around the number
// ignored. Silent: both start at 1000 and a missing file, a missing line or a value that is not
// a 32-bit whole number ends the read, keeping what was read before it. Something that is not a
// regular file (a FIFO, a device) is never waited on: the values stay at 1000 and the returned
// warning says why; otherwise the result is empty.
std::string readPrinterConfiguration(AppState& state,
                                     const std::string& path = printerConfigurationPath());

// Replaces the file with reverseTop and reverseLeft, one a line, each with a space before it
// unless negative and one after it. Silent: a file that cannot be written is simply not
// written, and the previous one stays whole; something there that is not a regular file (a
// FIFO, a device) is left alone.
void writePrinterConfiguration(const AppState& state,
                               const std::string& path = printerConfigurationPath());

}  // namespace galopex

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace galopex {

class CommandLine;

// A time limit this long is no limit: no calculation runs for decades.
constexpr double kUnlimitedSeconds = 1e9;

// When a calculation of the command line stops: after `cycles` completed cycles (0: no cycle
// limit) or `seconds` seconds, whichever comes first.
struct StopLimits {
    int64_t cycles = 0;
    double seconds = 10.0;
    // Seconds of list shortening after the cycles (--optimize); 0: no shortening; none: as the
    // base says.
    std::optional<double> optimizeSeconds;
    // Steps of each shortening search (--optimize-steps); 0: no step limit.
    int64_t optimizeSteps = 0;
    // Shortening searches at once (--threads); 0: one per core.
    int threads = 0;
};

// A number of seconds written in decimal ("10", "2.5", "1e3"), greater than 0. Infinity, NaN
// and hexadecimal numbers are refused; a value too large to hold becomes kUnlimitedSeconds.
std::optional<double> parseSeconds(std::string_view text);

// The value of --optimize: a number of seconds as parseSeconds() takes it, or zero, written in
// the same decimal way ("0", "0.0").
std::optional<double> parseOptimizeSeconds(std::string_view text);

// Reads --cycles, --seconds, --optimize, --optimize-steps and --threads of `line` into
// `limits`; false after a usage error.
bool readStopLimits(const CommandLine& line, StopLimits& limits);

}  // namespace galopex

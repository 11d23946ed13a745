/*
 * Reads the command-line options that bound a calculation into StopLimits: whole counts for
 * cycles, shortening steps and threads, and decimal seconds for the two time limits. Seconds must
 * pass a strict decimal syntax check before strtod, so text strtod would also accept, such as
 * hexadecimal, infinity or NaN, is refused. Each bad value produces a usage error naming the
 * option and a false result.
 */
#include "cli/StopLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "cli/CommandLine.h"
#include "core/WholeNumber.h"

namespace galopex {

namespace {

// Returns the first position from i on that is not an ASCII digit, or the text's size.
size_t skipDigits(std::string_view text, size_t i) {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i;
}

// Digits with an optional fraction and exponent, nothing else.
bool isDecimalNumber(std::string_view text) {
    size_t i = skipDigits(text, 0);
    size_t integerDigits = i;
    size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        size_t start = i + 1;
        i = skipDigits(text, start);
        fractionDigits = i - start;
    }
    // At least one digit is needed before or after the point: "5." and ".5" pass, and "." alone
    // does not.
    if (integerDigits + fractionDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t start = i;
        i = skipDigits(text, start);
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (i == start) return false;
    }
    // Anything left over, such as the "s" of "2s", makes the whole text invalid.
    return i == text.size();
}

// More searches than this would only share the same cores.
constexpr int64_t kMostThreads = 256;

}  // namespace

std::optional<double> parseSeconds(std::string_view text) {
    if (!isDecimalNumber(text)) return std::nullopt;
    double seconds = std::strtod(std::string(text).c_str(), nullptr);
    // Zero is refused, including a value like "1e-400" that underflows to zero.
    if (!(seconds > 0)) return std::nullopt;
    // A value that overflows to infinity, such as "1e400", and any value above 1e9 both become
    // kUnlimitedSeconds.
    return std::isfinite(seconds) ? std::min(seconds, kUnlimitedSeconds) : kUnlimitedSeconds;
}

std::optional<double> parseOptimizeSeconds(std::string_view text) {
    // Zero in any decimal form, "0" or "0.000", is accepted here, because parseSeconds refuses it.
    if (isDecimalNumber(text) && std::strtod(std::string(text).c_str(), nullptr) == 0) return 0.0;
    return parseSeconds(text);
}

// A whole number of at least 1 given to `option`, or a usage error; nothing when absent.
bool readCount(const CommandLine& line, const char* option, int64_t most, int64_t& count) {
    std::optional<std::string> v = line.value(option);
    if (!v) return true;
    std::optional<int64_t> n = parseWholeNumber(*v);
    if (!n || *n < 1 || *n > most) {
        line.usageError(std::string(option) + " necesita un número entero entre 1 y " +
                        std::to_string(most));
        return false;
    }
    count = *n;
    return true;
}

bool readStopLimits(const CommandLine& line, StopLimits& limits) {
    if (std::optional<std::string> v = line.value("--cycles")) {
        std::optional<int64_t> n = parseWholeNumber(*v);
        // Text that isWholeNumberText accepts but parseWholeNumber does not, and that does not
        // start with '-', gets the out-of-range message with the int64_t maximum.
        if (!n && isWholeNumberText(*v) && trimSpaces(*v).front() != '-') {
            line.usageError("--cycles está fuera del intervalo de 1 a " +
                            std::to_string(std::numeric_limits<int64_t>::max()));
            return false;
        }
        if (!n || *n < 1) {
            line.usageError("--cycles necesita un número entero mayor que 0");
            return false;
        }
        limits.cycles = *n;
    }
    int64_t threads = 0;
    // Threads go into a 64-bit local so the range check happens before narrowing, and with a cap
    // of 256 they always fit an int; when --threads is absent, the 0 set here is stored.
    if (!readCount(line, "--optimize-steps", std::numeric_limits<int64_t>::max(),
                   limits.optimizeSteps) ||
        !readCount(line, "--threads", kMostThreads, threads))
        return false;
    limits.threads = static_cast<int>(threads);
    if (std::optional<std::string> v = line.value("--seconds")) {
        std::optional<double> s = parseSeconds(*v);
        if (!s) {
            line.usageError("--seconds necesita un número decimal de segundos mayor que 0");
            return false;
        }
        limits.seconds = *s;
    }
    if (std::optional<std::string> v = line.value("--optimize")) {
        std::optional<double> s = parseOptimizeSeconds(*v);
        if (!s) {
            line.usageError("--optimize necesita un número decimal de segundos (0: sin acortar)");
            return false;
        }
        limits.optimizeSeconds = *s;
    }
    return true;
}

}  // namespace galopex

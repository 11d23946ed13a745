#include "core/ReductionOptions.h"

#include <algorithm>
#include <limits>

#include "core/WholeNumber.h"

namespace galopex {

namespace {

int32_t clampTo32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Reads a box, puts `fallback` in when it is empty or holds no whole number, and keeps the
// value within [low, high], writing any change back into the box.
int32_t correctBox(std::string& text, int32_t fallback, int64_t low, int64_t high) {
    std::optional<int64_t> value = parseWholeNumber(text);
    int64_t v = value ? std::clamp(*value, low, high) : fallback;
    if (!value || v != *value) text = std::to_string(v);
    return clampTo32(v);
}

}  // namespace

ReductionSettings correctReductionOptions(ReductionOptions& options) {
    ReductionSettings s;
    s.radius = std::clamp(options.typeIndex, 0, 3);
    s.reductor = options.reductorIndex == 0 ? Reductor::Vesta : Reductor::Corvix;
    s.mode = options.modeIndex == 0 ? ScanMode::High : ScanMode::Low;
    s.byColumns = options.byColumns;
    s.cycles = options.cyclesOn;
    // The percentage is a 16-bit value with no lower bound: 0 or less ends a cycle after its
    // first pick.
    s.percentage =
        correctBox(options.percentageText, 100, std::numeric_limits<int16_t>::min(), 100);
    s.columns = correctBox(options.columnsText, 1, 1, std::numeric_limits<int32_t>::max());
    if (s.reductor == Reductor::Corvix) {
        s.sectors = correctBox(options.sectorText, 50, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
    } else {
        std::optional<int64_t> sectors = parseWholeNumber(options.sectorText);
        s.sectors = sectors ? clampTo32(*sectors) : 50;
    }
    s.optimize = options.optimize;
    s.optimizeSeconds = correctBox(options.optimizeSecondsText, kOptimizeSecondsDefault,
                                   kOptimizeSecondsMin, kOptimizeSecondsMax);
    s.optimizeThreads = std::max(0, options.optimizeThreads);
    s.optimizeSteps = std::max<int64_t>(0, options.optimizeSteps);
    return s;
}

const char* reductionTypeCaption(int index) {
    static const char* const kCaptions[] = {"Al directo", "Al 4 (n-1)", "Al 3 (n-2)", "Al 2 (n-3)"};
    return index >= 0 && index < 4 ? kCaptions[index] : "";
}

const char* reductorCaption(int index) {
    static const char* const kCaptions[] = {"Vesta", "Corvix"};
    return index >= 0 && index < 2 ? kCaptions[index] : "";
}

}  // namespace galopex

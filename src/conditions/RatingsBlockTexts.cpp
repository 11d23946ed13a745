/*
 * Converts one ratings block between the stored 16-bit numbers and the editor's strings, and
 * validates the interval boxes. Storing and validation both read through boxNumber, so a box that
 * validation treats as empty is stored as 0.
 */
#include "conditions/RatingsBlockTexts.h"

#include <charconv>

namespace galopex {

namespace {

int16_t storedNumber(std::string_view text) {
    return static_cast<int16_t>(boxNumber(text).value_or(0));
}

}  // namespace

std::optional<int> boxNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // Trims both ends: from_chars would reject a leading space and leave a trailing one
    // unconsumed.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    int16_t number = 0;
    // Parsing straight into int16_t makes out-of-range text fail, e.g. "40000" gives nothing;
    // from_chars also rejects a leading '+'.
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (problem != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

RatingsBlockTexts ratingsBlockTexts(const RatingsFilter& ratings, int block) {
    RatingsBlockTexts texts;
    for (int r = 1; r <= RatingsFilter::kRaces; ++r) {
        for (int h = 1; h <= RatingsFilter::kRatingsPerRace; ++h)
            texts.values[r][h] = std::to_string(ratings.value[r][block][h]);
        // The stored raceActive is indexed [block][race], while value is indexed
        // [race][block][horse].
        texts.raceActive[r] = ratings.raceActive[block][r] != 0;
    }
    for (int i = 1; i <= RatingsFilter::kIntervals; ++i) {
        texts.min[i] = std::to_string(ratings.min[block][i]);
        texts.max[i] = std::to_string(ratings.max[block][i]);
    }
    return texts;
}

void storeRatingsBlock(RatingsFilter& ratings, int block, const RatingsBlockTexts& texts) {
    for (int r = 1; r <= RatingsFilter::kRaces; ++r) {
        for (int h = 1; h <= RatingsFilter::kRatingsPerRace; ++h)
            ratings.value[r][block][h] = storedNumber(texts.values[r][h]);
        ratings.raceActive[block][r] = texts.raceActive[r] ? 1 : 0;
    }
    for (int i = 1; i <= RatingsFilter::kIntervals; ++i) {
        ratings.min[block][i] = storedNumber(texts.min[i]);
        ratings.max[block][i] = storedNumber(texts.max[i]);
    }
}

std::string intervalProblem(const RatingsBlockTexts& texts) {
    for (int i = 1; i <= RatingsFilter::kIntervals; ++i) {
        const auto min = boxNumber(texts.min[i]);
        const auto max = boxNumber(texts.max[i]);
        if (!min || !max) return "ERROR: No se permiten valores nulos en los intervalos";
        // Returns at the first bad interval, checking for empty bounds before checking their
        // order.
        if (*max < *min)
            return "ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima";
    }
    return {};
}

}  // namespace galopex

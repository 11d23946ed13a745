/*
 * Maps each prize category to its display label and to the colour of its row in the scrutiny grid.
 */
#include "checking/PrizeCategory.h"

namespace galopex {

std::string_view prizeCategoryLabel(PrizeCategory category) {
    // Labels are indexed by category code, so "5+C" sits at 6 and "4+C" at 7. This follows the
    // enum order, not the display order.
    static constexpr std::array<std::string_view, kPrizeCategories> kLabels{"0", "1", "2",   "3",
                                                                            "4", "5", "5+C", "4+C"};
    return kLabels[static_cast<int>(category)];
}

RgbColour prizeCategoryColour(PrizeCategory category) {
    switch (category) {
        case PrizeCategory::FivePlusColocado:
        case PrizeCategory::Five:
            return {255, 192, 128};
        case PrizeCategory::FourPlusColocado:
        case PrizeCategory::Four:
            return {255, 255, 192};
        // Every category below four hits shares the same grey.
        default:
            return {224, 224, 224};
    }
}

}  // namespace galopex

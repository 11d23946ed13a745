/*
 * Builds the group editor's box texts by walking a group's flag arrays in ascending index and
 * adding each set index to a ListText, which joins them.
 */
#include "conditions/GroupBoxTexts.h"

#include "core/ListText.h"
#include "core/Positions.h"

namespace galopex {

std::string groupHorsesText(const GroupsFilter& groups, int g, int r) {
    ListText horses;
    for (int h = 1; h <= kHorses; ++h)
        if (groups.horse[g][r][h]) horses.add(std::to_string(h));
    return horses.text();
}

std::string groupHitsText(const GroupsFilter& groups, int g) {
    ListText hits;
    for (int n = 0; n <= GroupsFilter::kMaxHits; ++n)
        if (groups.allowedHits[g][n]) hits.add(std::to_string(n));
    return hits.text();
}

}  // namespace galopex

/*
 * Writes the Filtros element of a base as text lines, giving each filter's switch and then its
 * content. A group is written only when it has allowed hits, with its races 1..4 and then its twin
 * pairs as a race 5 line. Twins are written as one list of first-second pairs, and a ratings block
 * only when its interval bounds sum above zero. The element and attribute names match those that
 * readFilters and readGroups look for.
 */
#include "files/base/BaseFiltersText.h"

#include <algorithm>
#include <string>

#include "conditions/GroupBoxTexts.h"
#include "conditions/TwinSlots.h"
#include "core/Positions.h"
#include "core/TwoDigits.h"

namespace galopex::basefile {

namespace {

using std::to_string;

std::string switchText(const ConditionSet& conditions, FilterSwitch f) {
    return conditions.filterActive[f] ? "1" : "0";
}

// The pairs the conditioning applies: a pair after an empty slot takes no part, so it is not
// written either (reloaded, it would start to count).
std::string groupPairList(const GroupsFilter& groups, int g) {
    ListText pairs;
    for (TwinPair pair : groupTwinPairs(groups, g))
        pairs.add(to_string(pair.first) + "-" + to_string(pair.second));
    return pairs.text();
}

void addGroup(BaseLines& lines, const GroupsFilter& groups, int g) {
    std::string hits = groupHitsText(groups, g);
    // Nothing at all is written for a group whose hits text is empty, even when it has horses or
    // pairs.
    if (hits.empty()) return;
    lines.add("<grupo numero='" + to_string(g) + "'>");
    lines.add("<carreras>");
    for (int r = 1; r <= GroupsFilter::kRaces; ++r) {
        std::string horses = groupHorsesText(groups, g, r);
        if (!horses.empty())
            lines.add("<carrera numero='" + to_string(r) + "' caballos='" + horses + "' />");
    }
    std::string pairs = groupPairList(groups, g);
    // Pairs go under race number 5, which readGroupRaces reads as twin pairs; any number of 5 or
    // above is read that way.
    if (!pairs.empty()) lines.add("<carrera numero='5' caballos='" + pairs + "' />");
    lines.add("</carreras>");
    lines.add("<CarrerasAcertadasGrupo valores='" + hits + "' />");
    lines.add("</grupo>");
}

std::string twinList(const TwinsFilter& twins) {
    ListText pairs;
    // The clamp keeps a count outside 0..kSlots from reading past the slot arrays; slots are
    // numbered from 1.
    int count = std::clamp<int>(twins.count, 0, TwinsFilter::kSlots);
    for (int s = 1; s <= count; ++s)
        pairs.add(to_string(twins.first[s]) + "-" + to_string(twins.second[s]));
    return pairs.text();
}

// Summed wide: four 16-bit pairs cannot overflow it.
bool blockHasBounds(const RatingsFilter& ratings, int b) {
    // For example, min 0 and max 0 in every interval sum to 0, and the block is skipped.
    long sum = 0;
    for (int i = 1; i <= RatingsFilter::kIntervals; ++i)
        sum += ratings.min[b][i] + ratings.max[b][i];
    return sum > 0;
}

void addRatingsBlock(BaseLines& lines, const RatingsFilter& ratings, int b) {
    if (!blockHasBounds(ratings, b)) return;
    lines.add("<grupo numero='" + to_string(b) + "'>");
    ListText races;
    for (int r = 1; r <= RatingsFilter::kRaces; ++r)
        if (ratings.raceActive[b][r]) races.add(to_string(r));
    lines.add("<carrerasActivas valores='" + races.text() + "' />");
    lines.add("<valores>");
    for (int r = 1; r <= RatingsFilter::kRaces; ++r) {
        ListText values;
        for (int h = 1; h <= RatingsFilter::kRatingsPerRace; ++h)
            values.add(twoDigits(ratings.value[r][b][h]));
        lines.add("<valor carrera='" + to_string(r) + "' valoraciones='" + values.text() + "' />");
    }
    lines.add("</valores>");
    lines.add("<intervalos>");
    for (int i = 1; i <= RatingsFilter::kIntervals; ++i)
        lines.add("<intervalo numero='" + to_string(i) + "' valores='" +
                  to_string(ratings.min[b][i]) + "-" + to_string(ratings.max[b][i]) +
                  "'></intervalo>");
    lines.add("</intervalos>");
    lines.add("</grupo>");
}

}  // namespace

void addFiltersLines(BaseLines& lines, const ConditionSet& conditions) {
    lines.add("<Filtros>");
    lines.add("<Filtro nombre='GRUPOS' activado='" + switchText(conditions, kGroupsSwitch) + "'>");
    for (int g = 1; g <= GroupsFilter::kGroups; ++g) addGroup(lines, conditions.groups, g);
    lines.add("</Filtro>");
    lines.add("<Filtro nombre='GEMELAS' activado='" + switchText(conditions, kTwinsSwitch) + "'>");
    lines.add("<gemelas valores='" + twinList(conditions.twins) + "' />");
    lines.add("</Filtro>");
    lines.add("<Filtro nombre='VALORACIONES' activado='" + switchText(conditions, kRatingsSwitch) +
              "'>");
    for (int b = 1; b <= RatingsFilter::kBlocks; ++b) addRatingsBlock(lines, conditions.ratings, b);
    lines.add("</Filtro>");
    lines.add("</Filtros>");
}

}  // namespace galopex::basefile

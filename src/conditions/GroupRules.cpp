/*
 * Validation and chooser plumbing for one group of the groups filter. It checks that horses and
 * hits are set together and limits the selectable hit counts to the races actually used. It also
 * copies flags between the filter and a ChooserSelection in both directions.
 */
#include "conditions/GroupRules.h"

#include <algorithm>

#include "conditions/TwinSlots.h"
#include "core/Positions.h"

namespace galopex {

namespace {

bool raceHasHorses(const GroupsFilter& groups, int g, int r) {
    const auto& flags = groups.horse[g][r];
    // Index 0 of each race's flags is unused, so the scan starts at begin() + 1.
    return std::any_of(flags.begin() + 1, flags.end(), [](uint8_t on) { return on != 0; });
}

bool hasHorses(const GroupsFilter& groups, int g) {
    for (int r = 1; r <= GroupsFilter::kRaces; ++r)
        if (raceHasHorses(groups, g, r)) return true;
    // A group with only race-5 pairs still counts as having horses.
    return groupHasTwinPairs(groups, g);
}

}  // namespace

int highestHitCount(const GroupsFilter& groups, int g) {
    // E.g. horses in races 1 and 3 plus one race-5 pair give 3, so hits 0..3 can be offered.
    int races = groupHasTwinPairs(groups, g) ? 1 : 0;
    for (int r = 1; r <= GroupsFilter::kRaces; ++r) races += raceHasHorses(groups, g, r) ? 1 : 0;
    return races;
}

std::string groupProblem(const GroupsFilter& groups, int g) {
    const bool horses = hasHorses(groups, g);
    const bool hits = groups.takesPart(g);
    const std::string group = "ERROR GRUPO " + std::to_string(g);
    if (horses && !hits)
        return group +
               ": Hay caballos seleccionados en alguna carrera y no hay aciertos marcados en el "
               "grupo";
    if (hits && !horses)
        return group +
               ": Hay aciertos marcados en el grupo y no hay caballos seleccionados en ninguna "
               "carrera";
    return {};
}

ChooserRequest raceChoice(const GroupsFilter& groups, int g, int r, ChooserSelection& selection) {
    for (int h = 1; h <= kHorses; ++h) selection[h] = groups.horse[g][r][h];
    return {"Nº CABALLOS DE LA CARRERA " + std::to_string(r), "CABALLOS", 1, kHorses};
}

void takeRaceChoice(GroupsFilter& groups, int g, int r, const ChooserSelection& selection) {
    for (int h = 1; h <= kHorses; ++h) groups.horse[g][r][h] = selection[h] ? 1 : 0;
}

void clearGroupRace(GroupsFilter& groups, int g, int r) {
    groups.horse[g][r].fill(0);
}

ChooserRequest hitsChoice(const GroupsFilter& groups, int g, ChooserSelection& selection) {
    const int highest = highestHitCount(groups, g);
    for (int n = 0; n <= GroupsFilter::kMaxHits; ++n)
        selection[n] = n <= highest ? groups.allowedHits[g][n] : 0;
    return {"CARRERAS ACERTADAS EN EL GRUPO " + std::to_string(g), "ACIERTOS", 0, highest};
}

void takeHitsChoice(GroupsFilter& groups, int g, const ChooserSelection& selection) {
    for (int n = 0; n <= GroupsFilter::kMaxHits; ++n)
        groups.allowedHits[g][n] = selection[n] ? 1 : 0;
}

}  // namespace galopex

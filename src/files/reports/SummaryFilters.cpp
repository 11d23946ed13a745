/*
 * Builds the "FILTROS" part of the summary by adding lines to a BaseLines. addSummaryFilters reads
 * the three condition switches and, for each active one, adds its block in a fixed order: groups
 * that take part, then the selected twin pairs, then a ratings grid for each block with an
 * interval in use. Every loop runs from 1 and reads the condition arrays at indexes 1..count.
 */
#include "files/reports/SummaryFilters.h"

#include <algorithm>
#include <string>

#include "conditions/GroupBoxTexts.h"
#include "core/Positions.h"
#include "core/TwoDigits.h"

namespace galopex {

namespace {

using basefile::BaseLines;
using std::to_string;

// Two numbers joined by a hyphen, each formatted by twoDigits.
std::string pairText(int first, int second) {
    return twoDigits(first) + "-" + twoDigits(second);
}

// Pairs are separated by ", ", which ListText's one-character separator cannot give.
template <typename PairAt>
std::string pairsText(int count, PairAt pairAt) {
    std::string text;
    // For count 3 this gives "a, b, c": no separator before the first pair and none after the
    // last. A count of 0 gives empty text.
    for (int s = 1; s <= count; ++s) text += (s > 1 ? ", " : "") + pairAt(s);
    return text;
}

void addGroup(BaseLines& lines, const GroupsFilter& groups, int g) {
    lines.add("Grupo " + to_string(g));
    for (int r = 1; r <= GroupsFilter::kRaces; ++r) {
        std::string horses;
        // Each marked horse is followed by a space. A race with no horse marked gets no line at
        // all.
        for (int h = 1; h <= kHorses; ++h)
            if (groups.horse[g][r][h]) horses += twoDigits(h) + " ";
        if (!horses.empty()) lines.add("Carrera " + to_string(r) + ": " + horses);
    }
    // Race 5 is listed as twin pairs, and only when the group has at least one pair.
    if (int pairs = groups.twinCount(g); pairs > 0)
        lines.add("Carrera 5: " + pairsText(pairs, [&](int s) {
                      return pairText(groups.twinFirst[g][s], groups.twinSecond[g][s]);
                  }));
    lines.add("Carreras acertadas en el grupo: " + groupHitsText(groups, g));
    // A blank line after each group keeps the groups apart.
    lines.add("");
}

void addGroupsBlock(BaseLines& lines, const GroupsFilter& groups) {
    // The title is added just before the first group that takes part. With the switch active but
    // no group taking part, the block adds nothing.
    bool titled = false;
    for (int g = 1; g <= GroupsFilter::kGroups; ++g) {
        if (!groups.takesPart(g)) continue;
        if (!titled) lines.add("Filtro GRUPOS:");
        titled = true;
        addGroup(lines, groups, g);
    }
}

void addTwinsBlock(BaseLines& lines, const TwinsFilter& twins) {
    lines.add("Filtro GEMELAS:");
    lines.add("Gemelas seleccionadas");
    // A count beyond the slots would read past the list.
    int count = std::clamp<int>(twins.count, 0, TwinsFilter::kSlots);
    // With no pairs the block ends after its two titles, without a pairs line or a closing blank
    // line.
    if (count == 0) return;
    lines.add(pairsText(count, [&](int s) { return pairText(twins.first[s], twins.second[s]); }));
    lines.add("");
}

// A block counts as used when any one of its intervals is in use. Unused blocks are left out
// entirely.
bool blockInUse(const RatingsFilter& ratings, int b) {
    for (int i = 1; i <= RatingsFilter::kIntervals; ++i)
        if (ratings.intervalInUse(b, i)) return true;
    return false;
}

// Two-digit ratings sit under their horse numbers and the mark under the "S" of "Sel.".
void addRatingsBlock(BaseLines& lines, const RatingsFilter& ratings, int b) {
    lines.add("");
    lines.add("GRUPO " + to_string(b));
    // Each value below takes twoDigits plus a space, to sit under these three-character columns.
    lines.add("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 Sel.");
    for (int r = 1; r <= RatingsFilter::kRaces; ++r) {
        std::string line;
        for (int h = 1; h <= RatingsFilter::kRatingsPerRace; ++h)
            line += twoDigits(ratings.value[r][b][h]) + " ";
        // Ratings are read as value[race][block][horse] but activity as raceActive[block][race].
        // An "x" after the values marks an active race.
        lines.add(line + (ratings.raceActive[b][r] ? "x" : " "));
    }
    for (int i = 1; i <= RatingsFilter::kIntervals; ++i) {
        if (!ratings.intervalInUse(b, i)) continue;
        lines.add("");
        lines.add("  Intervalo " + to_string(i));
        // The interval's allowed sum of ratings, as minimum-maximum.
        lines.add("  Suma (Mínima-Máxima): " + to_string(ratings.min[b][i]) + "-" +
                  to_string(ratings.max[b][i]));
    }
}

void addRatingsBlocks(BaseLines& lines, const RatingsFilter& ratings) {
    lines.add("Filtro VALORACIONES:");
    for (int b = 1; b <= RatingsFilter::kBlocks; ++b)
        if (blockInUse(ratings, b)) addRatingsBlock(lines, ratings, b);
}

}  // namespace

void addSummaryFilters(BaseLines& lines, const ConditionSet& conditions) {
    bool groups = conditions.active(kGroupsSwitch);
    bool twins = conditions.active(kTwinsSwitch);
    bool ratings = conditions.active(kRatingsSwitch);
    // With no active switch not even the "FILTROS" title is added.
    if (!groups && !twins && !ratings) return;
    lines.add("FILTROS");
    if (groups) addGroupsBlock(lines, conditions.groups);
    if (twins) addTwinsBlock(lines, conditions.twins);
    if (ratings) addRatingsBlocks(lines, conditions.ratings);
}

}  // namespace galopex

#pragma once

#include <string>

#include "conditions/NumberChoice.h"
#include "core/GroupsFilter.h"

namespace galopex {

// What the groups editor checks and hands to the number chooser.

// The highest number of hits group g can accept: its races 1..4 with horses, plus one when it
// has race-5 pairs (0..5).
int highestHitCount(const GroupsFilter& groups, int g);

// A group must have both horses (or pairs) and accepted hits, or neither. Returns the error to
// show, or empty text when the group is valid.
std::string groupProblem(const GroupsFilter& groups, int g);

// Picking the horses of race r of group g: the chooser starts from the race's horses and the
// race takes the chooser's selection back.
ChooserRequest raceChoice(const GroupsFilter& groups, int g, int r, ChooserSelection& selection);
void takeRaceChoice(GroupsFilter& groups, int g, int r, const ChooserSelection& selection);
void clearGroupRace(GroupsFilter& groups, int g, int r);

// Picking the accepted hits of group g, 0 up to the highest count.
ChooserRequest hitsChoice(const GroupsFilter& groups, int g, ChooserSelection& selection);
void takeHitsChoice(GroupsFilter& groups, int g, const ChooserSelection& selection);

}  // namespace galopex

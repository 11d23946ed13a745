#pragma once

#include <string>

#include "core/GroupsFilter.h"

namespace galopex {

// The horses of race r (1..4) of group g, ascending, joined by "," without spaces or leading
// zeros: "3,7,12". Empty when the race has none.
std::string groupHorsesText(const GroupsFilter& groups, int g, int r);
// The accepted numbers of hits of group g, ascending: "0,2,3".
std::string groupHitsText(const GroupsFilter& groups, int g);

}  // namespace galopex

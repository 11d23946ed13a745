#pragma once

#include <pugixml.hpp>

#include "conditions/GroupsFilter.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// The GRUPO elements of the GRUPOS filter. Numbers the tables have no room for are skipped
// and noted.
void readGroups(const pugi::xml_node& filter, GroupsFilter& groups, LoadErrorLog& log);

}  // namespace galopex::basefile

#pragma once

#include <pugixml.hpp>

#include "conditions/TwinsFilter.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// The gemelas lists of the GEMELAS filter, at most as many pairs as the table holds.
void readTwins(const pugi::xml_node& filter, TwinsFilter& twins, LoadErrorLog& log);

}  // namespace galopex::basefile

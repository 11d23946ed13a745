#pragma once

#include <pugixml.hpp>

#include "conditions/RatingsFilter.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// The GRUPO blocks of the VALORACIONES filter. Numbers the tables have no room for are skipped
// and noted.
void readRatings(const pugi::xml_node& filter, RatingsFilter& ratings, LoadErrorLog& log);

}  // namespace galopex::basefile

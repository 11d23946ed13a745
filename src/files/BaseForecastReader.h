#pragma once

#include <pugixml.hpp>

#include "core/Session.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// PRONOSTICO: marks the listed horses in the grid and sets the counts and the total from them.
void readForecast(const pugi::xml_node& section, Session& session, LoadErrorLog& log);

}  // namespace galopex::basefile

#pragma once

#include <pugixml.hpp>

#include "core/MainWindowModel.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// PRONOSTICO: marks the listed horses in the grid and sets the counts and the total from them.
void readForecast(const pugi::xml_node& section, MainWindowModel& model, LoadErrorLog& log);

}  // namespace galopex::basefile

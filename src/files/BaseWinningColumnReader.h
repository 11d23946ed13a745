#pragma once

#include <pugixml.hpp>

#include "core/MainWindowModel.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// CABALLOSGANADORES: the winning column and the six lists that show it.
void readWinningColumn(const pugi::xml_node& section, MainWindowModel& model, LoadErrorLog& log);

}  // namespace galopex::basefile

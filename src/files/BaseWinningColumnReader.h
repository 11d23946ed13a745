#pragma once

#include <pugixml.hpp>

#include "core/Session.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// CABALLOSGANADORES: the winning column and the six lists that show it.
void readWinningColumn(const pugi::xml_node& section, Session& session, LoadErrorLog& log);

}  // namespace galopex::basefile

#pragma once

#include <pugixml.hpp>

#include "core/Session.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// REDUCCION: the reduction options, each chosen as the user would choose it.
void readReduction(const pugi::xml_node& section, Session& session, LoadErrorLog& log);

}  // namespace galopex::basefile

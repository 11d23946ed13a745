#pragma once

#include <pugixml.hpp>

#include "core/MainWindowModel.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// REDUCCION: the reduction options, each chosen as the user would choose it.
void readReduction(const pugi::xml_node& section, MainWindowModel& model, LoadErrorLog& log);

}  // namespace galopex::basefile

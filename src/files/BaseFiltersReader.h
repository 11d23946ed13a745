#pragma once

#include <pugixml.hpp>

#include "conditions/ConditionSet.h"
#include "files/BaseLoadErrors.h"

namespace galopex::basefile {

// FILTROS: each Filtro by its nombre, with its switch; one report point per filter.
void readFilters(const pugi::xml_node& section, ConditionSet& conditions, LoadErrorLog& log);

}  // namespace galopex::basefile

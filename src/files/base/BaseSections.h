#pragma once

#include <pugixml.hpp>

#include "core/ConditionSet.h"
#include "core/Session.h"
#include "core/WinEstimates.h"
#include "files/base/BaseLoadErrors.h"

// The readers of the base file's sections, used by loadBase only. Each reads one section (or
// one filter of FILTROS), notes every problem in the log and takes what it can.

namespace galopex::basefile {

// PRONOSTICO: marks the listed horses in the grid and sets the counts and the total from them.
void readForecast(const pugi::xml_node& section, Session& session, LoadErrorLog& log);

// CABALLOSGANADORES: the winning column and the six lists that show it.
void readWinningColumn(const pugi::xml_node& section, Session& session, LoadErrorLog& log);

// REDUCCION: the reduction options, each chosen as the user would choose it.
void readReduction(const pugi::xml_node& section, Session& session, LoadErrorLog& log);

// PROBABILIDADES: the win estimates, taken value by value; a race they would make pass 100 %
// is dropped and noted.
void readWinEstimates(const pugi::xml_node& section, WinEstimates& estimates, LoadErrorLog& log);

// FILTROS: each Filtro by its nombre, with its switch; one report point per filter.
void readFilters(const pugi::xml_node& section, ConditionSet& conditions, LoadErrorLog& log);

// The GRUPO elements of the GRUPOS filter. Numbers the tables have no room for are skipped
// and noted.
void readGroups(const pugi::xml_node& filter, GroupsFilter& groups, LoadErrorLog& log);

// The gemelas lists of the GEMELAS filter, at most as many pairs as the table holds.
void readTwins(const pugi::xml_node& filter, TwinsFilter& twins, LoadErrorLog& log);

// The GRUPO blocks of the VALORACIONES filter. Numbers the tables have no room for are skipped
// and noted.
void readRatings(const pugi::xml_node& filter, RatingsFilter& ratings, LoadErrorLog& log);

}  // namespace galopex::basefile

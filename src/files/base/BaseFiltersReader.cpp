/*
 * Sends each child of the Filtros section to the groups, twins or ratings reader, chosen by its
 * nombre attribute compared in upper case. The filter's switch is set before its content is read,
 * and notes are reported under the filter's label afterwards. Unknown names are skipped without a
 * note.
 */
#include <string>

#include "files/base/BaseFields.h"
#include "files/base/BaseSections.h"

namespace galopex::basefile {

namespace {

// Anything but 0 or 1 leaves the filter off.
uint8_t readSwitch(const pugi::xml_node& filter, LoadErrorLog& log) {
    std::optional<int> on = readNumberAttribute(filter, "activado", 0, 1, "activado", log);
    // The note that readNumberAttribute left stays in the log, so the user still hears of a bad
    // value while the filter loads switched off.
    return static_cast<uint8_t>(on.value_or(0));
}

}  // namespace

void readFilters(const pugi::xml_node& section, ConditionSet& conditions, LoadErrorLog& log) {
    for (pugi::xml_node filter : section.children()) {
        if (!isElement(filter)) continue;
        std::string name = upperCased(filter.attribute("nombre").value());
        if (name == "GRUPOS") {
            conditions.filterActive[kGroupsSwitch] = readSwitch(filter, log);
            readGroups(filter, conditions.groups, log);
            log.report("FILTRO GRUPOS");
        } else if (name == "GEMELAS") {
            conditions.filterActive[kTwinsSwitch] = readSwitch(filter, log);
            readTwins(filter, conditions.twins, log);
            log.report("FILTRO GEMELAS");
        } else if (name == "VALORACIONES") {
            conditions.filterActive[kRatingsSwitch] = readSwitch(filter, log);
            readRatings(filter, conditions.ratings, log);
            log.report("FILTRO VALORACIONES");
        }
    }
}

}  // namespace galopex::basefile

/*
 * Reads the GRUPOS filter into GroupsFilter. Each GRUPO child with a valid numero holds a CARRERAS
 * part and a CARRERASACERTADASGRUPO part. The carrera lines of CARRERAS give horses for races 1..4
 * or twin pairs from race 5 upwards, and the other part lists the allowed hit counts. Horses and
 * hits are stored as flags, so a duplicate changes nothing, and each bad item is noted and skipped
 * while the rest of the group still loads.
 */
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/QuotedExcerpt.h"
#include "core/WholeNumber.h"
#include "files/base/BaseFields.h"
#include "files/base/BaseSections.h"

namespace galopex::basefile {

namespace {

constexpr int kTwinRace = 5;

void readGroupHorses(const std::vector<std::string_view>& items, GroupsFilter& groups, int g, int r,
                     LoadErrorLog& log) {
    for (std::string_view item : items)
        if (std::optional<int> h = readHorse(item, "caballo del grupo", log))
            groups.horse[g][r][*h] = 1;
}

// Item k fills slot k + 1; a horse that is not one leaves its half of the slot at 0.
void readGroupTwins(const std::vector<std::string_view>& items, GroupsFilter& groups, int g,
                    LoadErrorLog& log) {
    for (size_t k = 0; k < items.size(); ++k) {
        // Only kTwinSlots items fit; the excess is counted in a single note and dropped, so two
        // items beyond the limit give "sobran 2".
        if (k == GroupsFilter::kTwinSlots) {
            log.note("grupo " + std::to_string(g) + " con más de " +
                     std::to_string(GroupsFilter::kTwinSlots) + " gemelas, sobran " +
                     std::to_string(items.size() - k));
            return;
        }
        std::vector<std::string_view> pair = splitAt(items[k], '-');
        if (pair.size() != 2) {
            log.note("gemela mal formada en el grupo " + std::to_string(g) + ": '" +
                     quotedExcerpt(items[k]) + "'");
            continue;
        }
        // The halves are read separately: "3-0" stores 3 and 0, since readTwinHorse accepts 0,
        // while "0-3" fails readHorse and leaves the first half untouched but still stores the 3.
        if (std::optional<int> first = readHorse(pair[0], "gemela del grupo", log))
            groups.twinFirst[g][k + 1] = static_cast<uint8_t>(*first);
        if (std::optional<int> second = readTwinHorse(pair[1], "gemela del grupo", log))
            groups.twinSecond[g][k + 1] = static_cast<uint8_t>(*second);
    }
}

void readGroupRaces(const pugi::xml_node& races, GroupsFilter& groups, int g, LoadErrorLog& log) {
    for (pugi::xml_node race : races.children()) {
        if (!isElement(race)) continue;
        std::optional<std::string_view> horses = readAttribute(race, "caballos", log);
        if (!horses) continue;
        std::vector<std::string_view> items = splitAt(*horses, ',');
        // An empty caballos list is skipped before its numero is read, so that numero is never
        // checked or noted.
        if (items.empty()) continue;
        // Races 1..4 list horses; race 5 and anything above it lists twin pairs.
        std::optional<int> r = readNumberAttribute(
            race, "numero", 1, std::numeric_limits<int>::max(), "carrera del grupo", log);
        if (!r) continue;
        if (*r >= kTwinRace)
            readGroupTwins(items, groups, g, log);
        else
            readGroupHorses(items, groups, g, *r, log);
    }
}

void readAllowedHits(const pugi::xml_node& hits, GroupsFilter& groups, int g, LoadErrorLog& log) {
    std::optional<std::string_view> valores = readAttribute(hits, "valores", log);
    // A valores that is empty after trimSpaces means no allowed hits, not a malformed number.
    if (!valores || trimSpaces(*valores).empty()) return;
    for (std::string_view item : splitAt(*valores, ','))
        if (std::optional<int> n = readNumberIn(item, 0, GroupsFilter::kMaxHits, "aciertos", log))
            groups.allowedHits[g][*n] = 1;
}

}  // namespace

void readGroups(const pugi::xml_node& filter, GroupsFilter& groups, LoadErrorLog& log) {
    for (pugi::xml_node group : filter.children()) {
        if (!isElement(group) || upperName(group) != "GRUPO") continue;
        std::optional<int> g =
            readNumberAttribute(group, "numero", 1, GroupsFilter::kGroups, "número de grupo", log);
        if (!g) continue;
        for (pugi::xml_node part : group.children()) {
            std::string name = upperName(part);
            if (name == "CARRERAS")
                readGroupRaces(part, groups, *g, log);
            else if (name == "CARRERASACERTADASGRUPO")
                readAllowedHits(part, groups, *g, log);
        }
    }
}

}  // namespace galopex::basefile

/*
 * Reads the VALORACIONES filter into the RatingsFilter tables, block by block. readRatings walks
 * the GRUPO elements, takes each one's numero as the block index b, and hands CARRERASACTIVAS, the
 * element children of VALORES and those of INTERVALOS to the three helpers. Each helper writes
 * only slots of block b. Problems go to the shared log through note, which keeps only the latest;
 * this reader makes no report call of its own.
 */
#include <string>
#include <string_view>
#include <vector>

#include "files/base/BaseFields.h"
#include "files/base/BaseSections.h"

namespace galopex::basefile {

namespace {

void readActiveRaces(const pugi::xml_node& races, RatingsFilter& ratings, int b,
                     LoadErrorLog& log) {
    std::optional<std::string_view> valores = readAttribute(races, "valores", log);
    if (!valores) return;
    // Every race of the block is cleared first, so only the races listed end up active; a missing
    // valores returns before this and keeps the old flags.
    for (int r = 1; r <= RatingsFilter::kRaces; ++r) ratings.raceActive[b][r] = 0;
    // For example "1,3" activates races 1 and 3; an item outside 1..kRaces is noted and skipped.
    for (std::string_view item : splitAt(*valores, ','))
        if (std::optional<int> r =
                readNumberIn(item, 1, RatingsFilter::kRaces, "carrera activa", log))
            ratings.raceActive[b][*r] = 1;
}

void readRaceRatings(const pugi::xml_node& line, RatingsFilter& ratings, int b, LoadErrorLog& log) {
    std::optional<std::string_view> carrera = readAttribute(line, "carrera", log);
    std::optional<std::string_view> valoraciones = readAttribute(line, "valoraciones", log);
    // Both attributes are needed; if either is missing, the block's tables stay as they were.
    if (!carrera || !valoraciones) return;
    std::optional<int64_t> c = readNumber(*carrera, "carrera de las valoraciones", log);
    // Races other than 1..5 have no table and are passed over.
    if (!c || *c < 1 || *c > RatingsFilter::kRaces) return;
    // Item k goes to rating slot k + 1: "5,7" sets slots 1 and 2 of race c in block b.
    std::vector<std::string_view> items = splitAt(*valoraciones, ',');
    for (size_t k = 0; k < items.size(); ++k) {
        // The first item past the table's size stops the loop with a note; the slots already
        // written keep their new values.
        if (k == RatingsFilter::kRatingsPerRace) {
            log.note("más de " + std::to_string(RatingsFilter::kRatingsPerRace) +
                     " valoraciones en la carrera " + std::to_string(*c) + " del bloque " +
                     std::to_string(b));
            return;
        }
        // A bad item leaves its slot's old value, and later items keep their own positions.
        if (std::optional<int16_t> v = readRating(items[k], "valoración", log))
            ratings.value[*c][b][k + 1] = *v;
    }
}

// Only a valores of exactly two parts is a pair of bounds; a negative bound makes more parts
// and the interval is passed over.
void readInterval(const pugi::xml_node& interval, RatingsFilter& ratings, int b,
                  LoadErrorLog& log) {
    std::optional<std::string_view> valores = readAttribute(interval, "valores", log);
    if (!valores) return;
    // For example "10-40" gives the bounds "10" and "40".
    std::vector<std::string_view> bounds = splitAt(*valores, '-');
    if (bounds.size() != 2) return;
    // numero is read only after the split succeeds, so a malformed valores is passed over without
    // any note about numero.
    std::optional<int> i =
        readNumberAttribute(interval, "numero", 1, RatingsFilter::kIntervals, "intervalo", log);
    if (!i) return;
    // Each bound is taken on its own, as the halves of a twin pair are.
    if (std::optional<int16_t> low = readRating(bounds[0], "mínimo del intervalo", log))
        ratings.min[b][*i] = *low;
    if (std::optional<int16_t> high = readRating(bounds[1], "máximo del intervalo", log))
        ratings.max[b][*i] = *high;
}

// Calls read on each child that isElement accepts, skipping the others.
template <typename ReadChild>
void forEachElement(const pugi::xml_node& parent, ReadChild read) {
    for (pugi::xml_node child : parent.children())
        if (isElement(child)) read(child);
}

}  // namespace

void readRatings(const pugi::xml_node& filter, RatingsFilter& ratings, LoadErrorLog& log) {
    for (pugi::xml_node block : filter.children()) {
        // Children are compared through upperName against "GRUPO"; all other children are ignored.
        if (!isElement(block) || upperName(block) != "GRUPO") continue;
        // A block whose numero cannot be read within 1..kBlocks is skipped with all its parts.
        std::optional<int> b = readNumberAttribute(block, "numero", 1, RatingsFilter::kBlocks,
                                                   "número de bloque", log);
        if (!b) continue;
        // Parts may repeat, and each is read in order, so a later part overwrites what an earlier
        // one set.
        for (pugi::xml_node part : block.children()) {
            std::string name = upperName(part);
            if (name == "CARRERASACTIVAS") {
                readActiveRaces(part, ratings, *b, log);
            } else if (name == "VALORES") {
                forEachElement(part, [&](const pugi::xml_node& line) {
                    readRaceRatings(line, ratings, *b, log);
                });
            } else if (name == "INTERVALOS") {
                forEachElement(part, [&](const pugi::xml_node& interval) {
                    readInterval(interval, ratings, *b, log);
                });
            }
        }
    }
}

}  // namespace galopex::basefile

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/QuotedExcerpt.h"
#include "files/base/BaseFields.h"
#include "files/base/BaseSections.h"

namespace galopex::basefile {

namespace {

// Slot k + 1 from item k. An item without "-" still gives the slot its first horse; an item
// with more than one "-" leaves the slot empty.
void readTwinItem(std::string_view item, int slot, TwinsFilter& twins, LoadErrorLog& log) {
    twins.first[slot] = 0;
    twins.second[slot] = 0;
    std::vector<std::string_view> pair = splitAt(item, '-');
    if (pair.size() == 1) {
        if (std::optional<int> first = readHorse(pair[0], "gemela", log))
            twins.first[slot] = static_cast<uint8_t>(*first);
        log.note("gemela sin '-': '" + quotedExcerpt(item) + "'");
        return;
    }
    if (pair.size() != 2) {
        log.note("gemela mal formada: '" + quotedExcerpt(item) + "'");
        return;
    }
    // Each horse of the pair is taken on its own: a bad second horse keeps the first, as a
    // missing "-" does.
    if (std::optional<int> first = readTwinHorse(pair[0], "gemela", log))
        twins.first[slot] = static_cast<uint8_t>(*first);
    if (std::optional<int> second = readTwinHorse(pair[1], "gemela", log))
        twins.second[slot] = static_cast<uint8_t>(*second);
}

void readTwinList(const pugi::xml_node& list, TwinsFilter& twins, LoadErrorLog& log) {
    std::optional<std::string_view> valores = readAttribute(list, "valores", log);
    if (!valores) return;
    std::vector<std::string_view> items = splitAt(*valores, ',');
    if (items.empty()) return;
    int stored = static_cast<int>(std::min<size_t>(items.size(), TwinsFilter::kSlots));
    for (int k = 0; k < stored; ++k) readTwinItem(items[k], k + 1, twins, log);
    if (items.size() > static_cast<size_t>(stored))
        log.note("más de " + std::to_string(TwinsFilter::kSlots) + " gemelas, sobran " +
                 std::to_string(items.size() - stored));
    // Malformed items keep their place in the count, as their slots do.
    twins.count = static_cast<int16_t>(stored);
}

}  // namespace

void readTwins(const pugi::xml_node& filter, TwinsFilter& twins, LoadErrorLog& log) {
    for (pugi::xml_node list : filter.children())
        if (isElement(list) && upperName(list) == "GEMELAS") readTwinList(list, twins, log);
}

}  // namespace galopex::basefile

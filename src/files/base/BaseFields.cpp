/*
 * Helpers shared by the base readers: upper-casing of names, splitting of attribute lists, and
 * reading of attributes and numbers, with a note in the LoadErrorLog for each failure. The number
 * readers are layered: readNumber parses, readNumberIn adds the range check, and readHorse,
 * readTwinHorse, readRating and readNumberAttribute fix the range or where the text comes from.
 */
#include "files/base/BaseFields.h"

#include <cctype>
#include <limits>

#include "core/Positions.h"
#include "core/QuotedExcerpt.h"
#include "core/WholeNumber.h"

namespace galopex::basefile {

std::string upperCased(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char comes first because toupper on a negative char, as UTF-8 bytes
    // are, is undefined; in the default C locale only ASCII letters change.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string upperName(const pugi::xml_node& node) {
    return upperCased(node.name());
}

bool isElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    if (text.empty()) return items;
    size_t start = 0;
    for (;;) {
        // When no separator remains, end is npos and end - start still takes the rest of the text.
        // "1,,2" gives "1", "", "2", and a trailing comma gives a final empty item.
        size_t end = text.find(separator, start);
        items.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return items;
        start = end + 1;
    }
}

std::optional<std::string_view> readAttribute(const pugi::xml_node& element, const char* name,
                                              LoadErrorLog& log) {
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        log.note(std::string("falta el atributo ") + name + " en " + quotedExcerpt(element.name()));
        return std::nullopt;
    }
    return std::string_view(attribute.value());
}

std::optional<int64_t> readNumber(std::string_view text, std::string_view what, LoadErrorLog& log) {
    std::optional<int64_t> value = parseWholeNumber(text);
    if (!value)
        log.note("valor no numérico en " + std::string(what) + ": '" + quotedExcerpt(text) + "'");
    return value;
}

std::optional<int> readNumberIn(std::string_view text, int low, int high, std::string_view what,
                                LoadErrorLog& log) {
    std::optional<int64_t> value = readNumber(text, what, log);
    if (!value) return std::nullopt;
    // The range is checked on the 64-bit value before the narrowing cast, so the cast to int
    // cannot overflow for any int bounds.
    if (*value < low || *value > high) {
        log.note(std::string(what) + " fuera de " + std::to_string(low) + ".." +
                 std::to_string(high) + ": " + std::to_string(*value));
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<int> readNumberAttribute(const pugi::xml_node& element, const char* name, int low,
                                       int high, std::string_view what, LoadErrorLog& log) {
    std::optional<std::string_view> text = readAttribute(element, name, log);
    if (!text) return std::nullopt;
    return readNumberIn(*text, low, high, what, log);
}

std::optional<int> readHorse(std::string_view text, std::string_view what, LoadErrorLog& log) {
    return readNumberIn(text, 1, kHorses, what, log);
}

std::optional<int> readTwinHorse(std::string_view text, std::string_view what, LoadErrorLog& log) {
    return readNumberIn(text, 0, kHorses, what, log);
}

std::optional<int16_t> readRating(std::string_view text, std::string_view what, LoadErrorLog& log) {
    // The int16_t limits fit in int, so the int that comes back narrows without loss; 40000, for
    // example, is noted as out of range.
    std::optional<int> value = readNumberIn(text, std::numeric_limits<int16_t>::min(),
                                            std::numeric_limits<int16_t>::max(), what, log);
    if (!value) return std::nullopt;
    return static_cast<int16_t>(*value);
}

}  // namespace galopex::basefile

#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/BaseLoadErrors.h"

namespace galopex::basefile {

// Names are matched in upper case, whatever case the file uses.
std::string upperCased(std::string_view text);
std::string upperName(const pugi::xml_node& node);
bool isElement(const pugi::xml_node& node);

// Splits at `separator` without trimming; an empty text is an empty list.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

// The value of attribute `name` (matched exactly); a missing one is noted.
std::optional<std::string_view> readAttribute(const pugi::xml_node& element, const char* name,
                                              LoadErrorLog& log);

// `text` as a number, noted when it is none; `what` names the value in the note.
std::optional<int64_t> readNumber(std::string_view text, std::string_view what, LoadErrorLog& log);
// The same, also noted when the number lies outside [low, high].
std::optional<int> readNumberIn(std::string_view text, int low, int high, std::string_view what,
                                LoadErrorLog& log);
// Attribute `name` of `element` as a number in [low, high].
std::optional<int> readNumberAttribute(const pugi::xml_node& element, const char* name, int low,
                                       int high, std::string_view what, LoadErrorLog& log);
// A horse 1..20.
std::optional<int> readHorse(std::string_view text, std::string_view what, LoadErrorLog& log);
// A horse of a twin pair, or 0: a slot that holds one horse of its pair only is written with a
// 0 for the other, and reads back as it was without a note at every load.
std::optional<int> readTwinHorse(std::string_view text, std::string_view what, LoadErrorLog& log);
// A rating or interval bound: a 16-bit signed value.
std::optional<int16_t> readRating(std::string_view text, std::string_view what, LoadErrorLog& log);

}  // namespace galopex::basefile

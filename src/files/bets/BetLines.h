#pragma once

#include <cstdint>
#include <string>

#include "core/BetList.h"

namespace galopex {

struct AppState;
class Notifier;

// A bet as text: six horse numbers of two digits each, in position order ("010203040506").
std::string betLine(const uint8_t* bet);

// Bets 1..count of `list`, one line each with CR LF after it. Never reads beyond the list.
std::string betLinesText(const BetList& list, int32_t count);

// Writes bets 1..count of `list` as ASCII lines to `path`, replacing the file only once it is
// completely written. Returns false after telling the user when there is no bet to write (the
// file is left as it was) or it cannot be written.
bool writeBetLines(const BetList& list, int32_t count, const std::string& path, Notifier& notifier);

// Saves bets 1..shownCount of the final list as ASCII lines to `path`, replacing the file only
// once it is completely written. Returns false after telling the user when there is nothing to
// save or the file cannot be written.
bool saveBetLines(const AppState& state, int32_t shownCount, const std::string& path,
                  Notifier& notifier);

}  // namespace galopex

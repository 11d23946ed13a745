#pragma once

#include <cstdint>
#include <string>

#include "core/BetList.h"

namespace galopex {

struct AppState;
class Notifier;
class Progress;

// What the user is told when bet lines cannot be saved, given the system's description.
std::string saveFailureMessage(const std::string& description);

// A bet as text: six horse numbers of two digits each, in position order ("010203040506").
std::string betLine(const uint8_t* bet);

// Bets 1..count of `list`, one line each with CR LF after it. Never reads beyond the list.
std::string betLinesText(const BetList& list, int64_t count);

// The report name of "GALOPEX_APUESTAS.txt", the final list shown as ASCII lines.
inline constexpr const char* kBetLinesReportName = "APUESTAS";

// Appends the lines of bets first..last of `list` to `out` (the caller keeps within the list).
void appendBetLines(const BetList& list, int64_t first, int64_t last, std::string& out);

// Writes bets 1..count of `list` as ASCII lines to `path` block by block, replacing a regular
// file only once it is completely written. Returns false with the system's description in
// `error` when it cannot be written, or with an empty `error` when the progress asked to stop
// (the old file then stays as it was). Writes nothing when there is no bet.
bool streamBetLines(const BetList& list, int64_t count, const std::string& path, Progress& progress,
                    std::string& error);

// Writes bets 1..count of `list` as ASCII lines to `path`, replacing the file only once it is
// completely written. Returns false after telling the user when there is no bet to write (the
// file is left as it was) or it cannot be written.
bool writeBetLines(const BetList& list, int32_t count, const std::string& path, Notifier& notifier);

// The same, reporting the percentage written to `progress`; a stop requested there ends it
// quietly, the file left as it was.
bool writeBetLines(const BetList& list, int32_t count, const std::string& path, Progress& progress,
                   Notifier& notifier);

// Writes bets 1..count of `list` as the report at `path` for the text viewer (the lines are
// plain ASCII, the same in Windows-1252). Returns false after telling the user when there is no
// bet or the report cannot be written; a stop ends it quietly, the old report left as it was.
bool writeBetLinesReport(const BetList& list, int32_t count, const std::string& path,
                         Progress& progress, Notifier& notifier);

// Saves bets 1..shownCount of the final list as ASCII lines to `path`, replacing the file only
// once it is completely written. Returns false after telling the user when there is nothing to
// save or the file cannot be written.
bool saveBetLines(const AppState& state, int32_t shownCount, const std::string& path,
                  Notifier& notifier);
bool saveBetLines(const AppState& state, int32_t shownCount, const std::string& path,
                  Progress& progress, Notifier& notifier);

}  // namespace galopex

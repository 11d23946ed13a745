#pragma once

#include <cstdint>
#include <string>

namespace galopex {

class Session;
class Notifier;
class Progress;

// Imports an ASCII bet file as the list the scrutiny or the analysis works on: its bets become
// the final list and `finalCount` their number. Returns that number, or 0 after telling the
// user when the file cannot be read or holds no bet.
int32_t importListToCheck(Session& session, const std::string& path, Notifier& notifier);
// The same, reporting the bets read to `progress`.
int32_t importListToCheck(Session& session, const std::string& path, Progress& progress,
                          Notifier& notifier);

}  // namespace galopex

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BetList.h"
#include "core/HorseTables.h"
#include "core/Positions.h"

namespace galopex {

class Notifier;
class Progress;

// The most bets one ASCII file may bring.
constexpr int32_t kMaxImportedBets = 16777216;

// How a bet file is read. Tests lower both to reach the limit and the block seams with small
// files; the program keeps the defaults.
struct AsciiImportSettings {
    int32_t maxBets = kMaxImportedBets;   // at least 1
    size_t blockBytes = size_t{4} << 20;  // at least 1
};

// How often each horse occurs at each position: [horse 1..20][position 1..6].
using HorseOccurrences = HorseTables::Occurrences;

// Ends a read; the text is the description the user sees between parentheses.
class AsciiReadFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Messages shared by every reader of bet files.
inline constexpr const char* kReplacedValuesWarning =
    "AVISO : Se han detectado valores distintos de (01,02,...,20) al importar algunas "
    "apuestas, \r\ndichos caracteres han sido sustituidos por el 01.";
inline constexpr const char* kNoBetsWarning = "AVISO : Se han importado 0 apuestas.";
inline std::string importFailureMessage(const std::string& description) {
    return "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (" + description + ")";
}

struct AsciiBetsRead {
    int32_t count = 0;
    bool replaced = false;  // a value outside 1..20 was stored as horse 1
    bool stopped = false;   // the stop was requested before the end: the bets are incomplete
};

// An ASCII bet file (one bet "010203040506" per line, lines ended by CR LF, LF or CR) open for
// reading. Lines shorter than 12 characters are skipped and characters after the twelfth are
// ignored. Both the bet import and the own systems read bets this way.
class AsciiBetFile {
  public:
    // Throws AsciiReadFailure when the file cannot be opened.
    explicit AsciiBetFile(const std::string& path);
    ~AsciiBetFile();
    AsciiBetFile(const AsciiBetFile&) = delete;
    AsciiBetFile& operator=(const AsciiBetFile&) = delete;

    // Reads every bet into `bets` (allocated afresh, sized from the file length) and counts
    // them into `occurrences` (emptied first). Shows progress every 1000 bets, where it also
    // ends the read when a stop is requested, and warns once a bet beyond the limit of
    // `settings` is met. Throws AsciiReadFailure on a read error or a
    // field that is not a number, std::bad_alloc when memory runs out.
    AsciiBetsRead readBets(BetList& bets, HorseOccurrences& occurrences,
                           const AsciiImportSettings& settings, Progress& progress,
                           Notifier& notifier);

  private:
    int64_t length() const;
    size_t read(char* block, size_t size);

    std::FILE* file_;
};

}  // namespace galopex

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/BetList.h"
#include "core/ConditionSet.h"
#include "core/HorseTables.h"
#include "core/PassFlags.h"
#include "core/WinEstimates.h"

namespace galopex {

// The one program-wide state: bet lists with their counts, the conditions, the winning column,
// the printer offsets and the file-dialog exchange values.
struct AppState {
    // Development and conditioning
    bool baseSaved = true;
    BetList bets;  // development order, horse numbers
    int32_t totalDev = 0;
    PassFlags passFlags;             // by development ordinal
    std::vector<int32_t> scanOrder;  // row numbers into conditionedBets
    BetList conditionedBets;         // horse indices while reducing
    int32_t conditionedCount = 0;
    std::array<uint8_t, 7> horsesPerPosition{};
    int32_t groupsDiscarded = 0;
    int32_t twinsDiscarded = 0;
    int32_t ratingsDiscarded = 0;

    // Imported bets
    BetList importedBets;
    int32_t importedCount = 0;
    BetList importedIndices;

    // Horse occurrences and the horse index tables of the last development or import
    HorseTables horseTables;

    // Final list
    BetList finalBets;
    int32_t finalCount = 0;

    // Conditions
    ConditionSet conditions;
    // The conditions as the last calculation applied them: its conditioned bets are theirs,
    // whatever the editors have changed since (they do not undo the calculation).
    ConditionSet appliedConditions;
    std::array<uint8_t, 32> chooserSelection{};
    WinEstimates winEstimates;  // none until the player gives some

    // Checking, printing and files
    std::array<uint8_t, 7> winningColumn{0, 1, 1, 1, 1, 1, 2};  // positions 1..6
    std::array<int32_t, 8> prizeCounts{};
    int32_t reverseTop = 1000;
    int32_t reverseLeft = 1000;
    std::string fileDialogDir;
    std::string fileDialogDrive;
    std::string fileDialogName;

    void resetConditions() { conditions.reset(); }
    void resetWinningColumn() { winningColumn = {0, 1, 1, 1, 1, 1, 2}; }
    // Frees every list (done when the program closes).
    void releaseLists();
    // Frees every list but the final one and keeps the counts, for a caller that only writes
    // the final list from here on.
    void releaseWorkingLists();
    // Frees the lists only a calculation itself works on (the development, the pass flags,
    // the conditioned bets, the imported bets' indices and the coverage tables): after it, only the
    // final list and the imported bets are read, and the guarantees develop their universe again.
    void releaseCalculationLists();
    // Pass flags 0..count, every bet passing, in a block that comes zeroed.
    void resetPassFlags(int64_t count);
};

}  // namespace galopex

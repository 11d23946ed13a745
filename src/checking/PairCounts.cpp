/*
 * Tallies, over the listed bets, how often each pair of race-5 winner and colocado occurs. The
 * tally is a 21×21 table indexed directly by horse number, and its non-zero cells are then
 * rendered as lines or as CR LF text.
 */
#include "checking/PairCounts.h"

#include "checking/ListedBets.h"
#include "core/TwoDigits.h"

namespace galopex {

namespace {

bool isHorse(int horse) {
    return horse >= 1 && horse <= kHorses;
}

}  // namespace

PairCounts::PairCounts(const BetList& list, int32_t count) {
    // listedBets clamps count to the list's capacity, so a count of 0 or below leaves every cell 0
    // and lines() empty.
    int32_t bets = listedBets(list, count);
    for (int32_t k = 1; k <= bets; ++k) {
        const uint8_t* bet = list.row(k);
        int first = bet[kRace5Winner - 1];
        int second = bet[kColocado - 1];
        // Only a real horse has a cell in the table.
        if (isHorse(first) && isHorse(second)) ++counts_[first][second];
    }
}

std::vector<std::string> PairCounts::lines() const {
    std::vector<std::string> lines;
    // Scanning by first horse, then colocado, sets the order, so "03-11" comes before "04-01".
    for (int i = 1; i <= kHorses; ++i)
        for (int j = 1; j <= kHorses; ++j)
            if (counts_[i][j] != 0)
                lines.push_back(twoDigits(i) + "-" + twoDigits(j) + ": " +
                                std::to_string(counts_[i][j]));
    return lines;
}

std::string PairCounts::text() const {
    std::string text;
    for (const std::string& line : lines()) text += line + "\r\n";
    return text;
}

}  // namespace galopex

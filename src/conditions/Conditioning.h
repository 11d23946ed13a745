#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/AppState.h"
#include "core/ConditionSet.h"

namespace galopex {

// Which rule eliminates a bet, in the order the rules run.
enum class Verdict : uint8_t { Passes, Groups, Twins, Ratings, SameHorse };

// Decides bets against the active conditions. Every rule is reduced to table look-ups built
// once: the groups' hits on races 1..4 and the ratings' partial sums depend only on the first
// four horses, so they are recomputed only when those change (development order keeps them
// together), and the twin matches are a table over the race 5 pair.
class Conditioning {
  public:
    Conditioning(const ConditionSet& conditions, bool reduceColocado);
    Verdict judge(const uint8_t* bet);
    // True when only the same-horse rule can eliminate a bet (and only while the colocado is
    // reduced): a caller walking many bets may then test race 5 itself.
    bool onlySameHorse() const { return !groupsOn_ && !twinsOn_ && !ratingsOn_; }

  private:
    void prepareGroups(const GroupsFilter& groups);
    void prepareRatings(const RatingsFilter& ratings);
    void enterPrefix(uint32_t prefix, const uint8_t* bet);

    bool reduceColocado_;
    // Groups taking part (bit j = j-th participating group).
    bool groupsOn_ = false;
    std::vector<int> groups_;
    std::vector<std::array<uint8_t, 6>> allowed_;
    std::vector<std::array<std::array<uint8_t, 21>, 5>> members_;
    uint64_t allGroups_ = 0;
    std::array<std::array<uint64_t, 21>, 21> twinMatch_{};  // [b5][b6] groups whose twins match
    uint64_t passWithoutTwin_ = 0;  // groups passed by the current prefix when race 5 misses
    uint64_t passWithTwin_ = 0;     // ... and when race 5 hits

    bool twinsOn_ = false;
    std::array<std::array<bool, 21>, 21> twinAccepted_{};

    // Ratings blocks with an interval in use, each with the range every interval allows.
    struct Block {
        int number;
        int64_t low, high;
    };
    bool ratingsOn_ = false;
    std::vector<Block> blocks_;
    const RatingsFilter* ratings_ = nullptr;
    std::array<bool, 21> ratingPassByWinner_{};  // for the current prefix, by race 5 winner

    uint32_t prefix_ = 0xFFFFFFFFu;
};

class Progress;

// Marks in passFlags every still-passing bet of `bets` that breaks a condition, sets the three
// discard counters and returns the number eliminated. With `progress`, reports the share of the
// bets judged and ends early when it asks to stop: passFlags and the counters are then
// incomplete, and the caller, seeing the stop, must make no result of them.
int32_t conditionBets(AppState& state, bool reduceColocado, Progress* progress = nullptr);

}  // namespace galopex

/*
 * Filters developed bets by the groups, twins and ratings conditions and by the same-horse rule.
 * The constructor builds each rule's tables once, so judge is only a few look-ups. judge keys the
 * first four horses as one prefix and rebuilds the prefix-dependent group and rating results only
 * when that prefix changes. conditionBets runs every still-passing bet through one instance and
 * tallies the discards by Verdict.
 */
#include "conditions/Conditioning.h"

#include <algorithm>
#include <limits>

#include "core/Progress.h"
#include "core/WorkMeter.h"

namespace galopex {

Conditioning::Conditioning(const ConditionSet& conditions, bool reduceColocado)
    : reduceColocado_(reduceColocado) {
    if (conditions.active(kGroupsSwitch)) prepareGroups(conditions.groups);
    const TwinsFilter& twins = conditions.twins;
    if (conditions.active(kTwinsSwitch) && twins.count > 0) {
        twinsOn_ = true;
        // Clamped so that a count larger than the slot table never reads past it; slots are
        // numbered from 1.
        int count = std::min<int>(twins.count, TwinsFilter::kSlots);
        for (int i = 1; i <= count; ++i) {
            int a = twins.first[i], b = twins.second[i];
            if (a < 1 || a > 20) continue;
            if (reduceColocado_) {
                if (b >= 1 && b <= 20) twinAccepted_[a][b] = true;
            } else {
                // Without colocado reduction only the winner matters, so winner a accepts any
                // second horse; e.g. pair 3-7 accepts every bet where horse 3 wins race 5.
                twinAccepted_[a].fill(true);
            }
        }
    }
    if (conditions.active(kRatingsSwitch)) prepareRatings(conditions.ratings);
}

void Conditioning::prepareGroups(const GroupsFilter& groups) {
    for (int g = 1; g <= GroupsFilter::kGroups; ++g) {
        if (!groups.takesPart(g)) continue;
        // The bit is the group's position among the participating groups, taken before the push,
        // so the first participating group gets bit 0.
        const uint64_t bit = uint64_t{1} << groups_.size();
        groups_.push_back(g);
        std::array<uint8_t, 6> allowed{};
        for (int h = 0; h <= 5; ++h) allowed[h] = groups.allowedHits[g][h] ? 1 : 0;
        allowed_.push_back(allowed);
        members_.push_back(groups.horse[g]);
        allGroups_ |= bit;
        // The twin list ends at its first empty slot; one matching pair is one hit.
        for (int s = 1; s <= GroupsFilter::kTwinSlots && groups.twinFirst[g][s] != 0; ++s) {
            int a = groups.twinFirst[g][s], b = groups.twinSecond[g][s];
            if (a > 20) continue;
            for (int second = 1; second <= 20; ++second)
                if (!reduceColocado_ || second == b) twinMatch_[a][second] |= bit;
        }
    }
    groupsOn_ = !groups_.empty();
}

void Conditioning::prepareRatings(const RatingsFilter& ratings) {
    ratings_ = &ratings;
    for (int k = 1; k <= RatingsFilter::kBlocks; ++k) {
        // The block's range is the intersection of its in-use intervals, starting from the full
        // int64 range; e.g. intervals [10,50] and [30,80] give [30,50].
        Block block{k, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
        bool inUse = false;
        for (int i = 1; i <= RatingsFilter::kIntervals; ++i) {
            if (!ratings.intervalInUse(k, i)) continue;
            inUse = true;
            block.low = std::max<int64_t>(block.low, ratings.min[k][i]);
            block.high = std::min<int64_t>(block.high, ratings.max[k][i]);
        }
        if (inUse) blocks_.push_back(block);
    }
    ratingsOn_ = !blocks_.empty();
}

void Conditioning::enterPrefix(uint32_t prefix, const uint8_t* bet) {
    prefix_ = prefix;
    if (groupsOn_) {
        passWithoutTwin_ = passWithTwin_ = 0;
        for (size_t j = 0; j < groups_.size(); ++j) {
            int hits = 0;
            // Counts the races 1..4 where the bet's horse belongs to group j; hits is 0..4, so
            // hits + 1 stays within the six allowed flags.
            for (int r = 1; r <= 4; ++r) hits += members_[j][r][bet[r - 1]] ? 1 : 0;
            if (allowed_[j][hits]) passWithoutTwin_ |= uint64_t{1} << j;
            if (allowed_[j][hits + 1]) passWithTwin_ |= uint64_t{1} << j;
        }
    }
    if (ratingsOn_) {
        // Race 5 is added for each candidate winner h, so one prefix computation serves all twenty
        // winners; any block out of range clears that winner.
        ratingPassByWinner_.fill(true);
        for (const Block& block : blocks_) {
            const int k = block.number;
            // Summed in 64 bits: five 16-bit ratings can never overflow it.
            int64_t partial = 0;
            for (int r = 1; r <= 4; ++r)
                if (ratings_->raceActive[k][r]) partial += ratings_->value[r][k][bet[r - 1]];
            for (int h = 1; h <= 20; ++h) {
                int64_t sum = partial;
                if (ratings_->raceActive[k][5]) sum += ratings_->value[5][k][h];
                if (sum < block.low || sum > block.high) ratingPassByWinner_[h] = false;
            }
        }
    }
}

Verdict Conditioning::judge(const uint8_t* bet) {
    // Packs horses 1..4 into one key; with horse numbers up to 20 no key can equal the initial
    // 0xFFFFFFFF, so the first call always enters its prefix.
    const uint32_t prefix = static_cast<uint32_t>(bet[0]) << 24 |
                            static_cast<uint32_t>(bet[1]) << 16 |
                            static_cast<uint32_t>(bet[2]) << 8 | bet[3];
    if (prefix != prefix_) enterPrefix(prefix, bet);
    const int b5 = bet[4], b6 = bet[5];
    if (groupsOn_) {
        uint64_t twin = twinMatch_[b5][b6];
        // Each group takes its race-5-hit mask where the pair matches it and its no-hit mask
        // elsewhere; every participating group must pass.
        uint64_t passed = (twin & passWithTwin_) | (~twin & passWithoutTwin_);
        if ((passed & allGroups_) != allGroups_) return Verdict::Groups;
    }
    if (twinsOn_ && !twinAccepted_[b5][b6]) return Verdict::Twins;
    if (ratingsOn_ && !ratingPassByWinner_[b5]) return Verdict::Ratings;
    if (reduceColocado_ && b5 == b6) return Verdict::SameHorse;
    return Verdict::Passes;
}

int32_t conditionBets(AppState& state, bool reduceColocado, Progress* progress) {
    Conditioning conditioning(state.conditions, reduceColocado);
    std::array<int32_t, 5> eliminated{};
    Progress unseen;
    // Without a caller Progress a local one is used, so the meter works the same way in both
    // cases.
    WorkMeter meter(progress ? *progress : unseen, state.totalDev);
    for (int64_t k = 1; k <= state.totalDev; ++k) {
        if (meter.advance()) break;
        if (!state.passFlags.passes(k)) continue;
        Verdict v = conditioning.judge(state.bets.row(k));
        if (v == Verdict::Passes) continue;
        state.passFlags.discard(k);
        ++eliminated[static_cast<size_t>(v)];
    }
    if (!meter.stopped()) meter.complete();
    state.groupsDiscarded = eliminated[static_cast<size_t>(Verdict::Groups)];
    state.twinsDiscarded = eliminated[static_cast<size_t>(Verdict::Twins)];
    state.ratingsDiscarded = eliminated[static_cast<size_t>(Verdict::Ratings)];
    // Same-horse eliminations count in the total but have no counter of their own.
    return state.groupsDiscarded + state.twinsDiscarded + state.ratingsDiscarded +
           eliminated[static_cast<size_t>(Verdict::SameHorse)];
}

}  // namespace galopex

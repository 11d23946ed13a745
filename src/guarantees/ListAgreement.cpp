/*
 * Answers, for any result, how many list bets agree with it on exactly a positions, using per-set
 * count tables and inclusion–exclusion. build must run first: it numbers the horses that occur at
 * each position, sizes each set from those numbers, and then fills one MarginalTable per kept set
 * from every bet's address. count walks the sets in the same mask order. It builds each address
 * from the set with its lowest position removed and combines the tables' counts into exact
 * agreements.
 */
#include "guarantees/ListAgreement.h"

#include <algorithm>
#include <bit>

#include "core/WorkMeter.h"

namespace galopex {

ListAgreement::ListAgreement(const BetList& list, int32_t count, int positions, int fewest)
    : list_(list),
      positions_(positions),
      fewest_(fewest),
      count_(static_cast<int32_t>(std::clamp<int64_t>(count, 0, list.capacity()))) {
    for (int n = 0; n <= kPositions; ++n) {
        // Pascal's rule gives C(n, k) up to kPositions; the C(n−1, k) term is dropped at k = n,
        // where it is zero.
        binomial_[n][0] = 1;
        for (int k = 1; k <= n; ++k)
            binomial_[n][k] = binomial_[n - 1][k - 1] + (k < n ? binomial_[n - 1][k] : 0);
    }
}

bool ListAgreement::build(Progress& progress, int64_t denseLimit) {
    int64_t keptSets = 0;
    // Sets are bit masks over the positions; with 6 positions and fewest 3, 20 + 15 + 6 + 1 = 42
    // sets are kept.
    for (unsigned set = 1; set < (1u << positions_); ++set)
        keptSets += std::popcount(set) >= fewest_;
    // One unit per bet to number the horses, then per kept set one for its addresses and the
    // table's own.
    WorkMeter meter(progress, int64_t{count_} * (1 + keptSets * (1 + MarginalTable::kUnitsPerBet)));
    // The order is required: addresses need the horse numbers, and the tables need each set's size
    // in cells.
    if (!indexHorses(meter)) return false;
    sizeSets();
    if (!buildTables(denseLimit, meter)) return false;
    meter.complete();
    return true;
}

bool ListAgreement::indexHorses(WorkMeter& meter) {
    std::array<std::array<bool, 256>, kPositions> occurs{};
    for (int32_t k = 1; k <= count_; ++k) {
        const uint8_t* bet = list_.row(k);
        for (int p = 0; p < positions_; ++p) occurs[static_cast<size_t>(p)][bet[p]] = true;
        if (meter.advance()) return false;
    }
    for (int p = 0; p < positions_; ++p) {
        int16_t next = 0;
        for (size_t h = 0; h < 256; ++h)
            index_[static_cast<size_t>(p)][h] = occurs[static_cast<size_t>(p)][h] ? next++ : -1;
        horses_[static_cast<size_t>(p)] = next;
    }
    return true;
}

// A set's combinations are numbered with its lowest position as the most significant digit, so
// a set's address follows from the address of the set without that position.
void ListAgreement::sizeSets() {
    cells_[0] = 1;
    for (unsigned set = 1; set < (1u << positions_); ++set) {
        // set & (set − 1) drops the lowest position; positions {0, 2} with 3 and 5 horses give 5
        // cells for {2}, then 5 × 3 = 15.
        cells_[set] = cells_[set & (set - 1)] * horses_[static_cast<size_t>(std::countr_zero(set))];
        size_[set] = std::popcount(set);
    }
}

int64_t ListAgreement::addressOf(unsigned set, const uint8_t* bet) const {
    int64_t address = 0;
    for (int p = 0; p < positions_; ++p) {
        if (set & (1u << p)) {
            // rest keeps the set's positions above p, so the digit is weighed by their
            // combinations; for {0, 2} with digits 1 and 4 the address is 1 × 5 + 4 = 9.
            const unsigned rest = (set >> (p + 1)) << (p + 1);
            address += index(p, bet[p]) * cells_[rest];
        }
    }
    return address;
}

bool ListAgreement::buildTables(int64_t denseLimit, WorkMeter& meter) {
    tables_.assign(1u << positions_, MarginalTable());
    std::vector<uint32_t> addresses;
    std::vector<uint32_t> scratch;
    for (unsigned set = 1; set < tables_.size(); ++set) {
        if (size_[set] < fewest_) continue;
        // Addresses stay below 20^6, well within 32 bits.
        addresses.resize(static_cast<size_t>(count_));
        for (int32_t k = 1; k <= count_; ++k) {
            addresses[static_cast<size_t>(k - 1)] =
                static_cast<uint32_t>(addressOf(set, list_.row(k)));
            if (meter.advance()) return false;
        }
        if (!tables_[set].fill(addresses, scratch, cells_[set], denseLimit, meter)) return false;
    }
    return true;
}
void ListAgreement::count(const uint8_t* result, Agreements& agreeing) const {
    unsigned present = 0;  // positions where the result's horse occurs in the list
    std::array<int64_t, kPositions> digit{};
    for (int p = 0; p < positions_; ++p) {
        const int i = index(p, result[p]);
        // An absent horse gets digit 0 and stays out of present, so no set containing that
        // position is looked up.
        if (i >= 0) present |= 1u << p;
        digit[static_cast<size_t>(p)] = i >= 0 ? i : 0;
    }
    std::array<int64_t, kSets> address;
    address[0] = 0;
    Agreements onSets{};  // F_k; every bet agrees with any result on no position at all
    onSets[0] = count_;
    const unsigned sets = 1u << positions_;
    for (unsigned set = 1; set < sets; ++set) {
        const unsigned rest = set & (set - 1);
        // The same recurrence as sizeSets: the lowest position's digit goes in front, weighed by
        // the cells of the rest.
        address[set] =
            address[rest] + digit[static_cast<size_t>(std::countr_zero(set))] * cells_[rest];
        // Only sets made wholly of present positions can match a bet; the others hold placeholder
        // digits.
        if ((set & ~present) == 0 && size_[set] >= fewest_)
            onSets[static_cast<size_t>(size_[set])] += tables_[set].at(address[set]);
    }
    agreeing.fill(0);
    // For 6 positions and a = 5 this gives F_5 − C(6,5)·F_6 = F_5 − 6·F_6, because each bet
    // agreeing on all six was counted six times in F_5.
    for (int a = fewest_; a <= positions_; ++a) {
        int64_t exact = 0;
        for (int k = a; k <= positions_; ++k)
            exact += ((k - a) % 2 == 0 ? 1 : -1) * binomial_[k][a] * onSets[static_cast<size_t>(k)];
        agreeing[static_cast<size_t>(a)] = exact;
    }
}

}  // namespace galopex

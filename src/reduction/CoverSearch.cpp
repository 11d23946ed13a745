/*
 * Searches for a short list that meets a ShorteningGoal by weighted local search over a
 * CoverLedger. load seeds the ledger and fits the list to the budget and the goal. Each run step
 * then either records a list that meets the goal and drops its cheapest bet, or swaps one bet for
 * one near a random uncovered bet and raises the weights of uncovered bets. Long stalls restart
 * from the best list with random swaps; on short lists with kept gains the steps may pass to the
 * exchange object.
 */
#include "reduction/CoverSearch.h"

#include <algorithm>

#include "core/Progress.h"

namespace galopex {

CoverSearch::CoverSearch(CoverLedger& ledger, const ShorteningGoal& goal, uint64_t seed)
    : ledger_(ledger), goal_(goal), left_(ledger.cells(), 0) {
    random_.seed(seed);
}

void CoverSearch::load(const std::vector<uint32_t>& list) {
    ledger_.clear();
    // Addresses that are not conditioned are skipped, and so are repeats.
    for (uint32_t a : list)
        if (ledger_.conditioned(a) && !ledger_.listed(a)) ledger_.add(a, steps_);
    // The budget comes first so repair cannot pass it, then coverage is restored, then redundant
    // bets are dropped.
    trim();
    repair();
    prune();
    tabu_ = -1;
    record(nullptr);
}

void CoverSearch::trim() {
    while (ledger_.size() > goal_.budget)
        ledger_.remove(ledger_.addresses()[static_cast<size_t>(ledger_.cheapestSlot())]);
}

void CoverSearch::perturb() {
    resumeFromBest();
    if (ledger_.size() <= 1) return;
    // A best list that meets the goal loses its cheapest bet first, so the perturbed search aims
    // one bet lower.
    if (goal_.meets(ledger_.covered()))
        ledger_.remove(ledger_.addresses()[static_cast<size_t>(ledger_.cheapestSlot())]);
    // One swap per 20 bets, from 1 to 8: 10 bets give 1, 100 give 5, 300 give 8.
    const int32_t swaps = std::max(1, std::min(ledger_.size() / 20, 8));
    for (int32_t k = 0; k < swaps && ledger_.size() > 1; ++k) {
        const size_t slot = static_cast<size_t>(random_.next() % ledger_.addresses().size());
        ledger_.remove(ledger_.addresses()[slot]);
        const int64_t e = ledger_.drawUncovered(random_);
        if (e < 0) break;
        const int64_t c = bestAround(static_cast<uint32_t>(e), -1);
        if (c >= 0) ledger_.add(static_cast<uint32_t>(c), steps_);
    }
    // Counted as an improvement, so patience runs from here and perturb does not fire again at
    // once.
    bestStep_ = steps_;
}

void CoverSearch::resumeFromBest() {
    ledger_.clear();
    for (uint32_t a : best_) ledger_.add(a, steps_);
    tabu_ = -1;
}

void CoverSearch::repair() {
    while (!goal_.meets(ledger_.covered()) && ledger_.size() < goal_.budget &&
           ledger_.canHold(ledger_.size() + 1)) {
        const int64_t e = ledger_.drawUncovered(random_);
        if (e < 0) return;
        const int64_t c = bestAround(static_cast<uint32_t>(e), -1);
        if (c < 0) return;
        ledger_.add(static_cast<uint32_t>(c), steps_);
    }
}

void CoverSearch::prune() {
    // Weights are all 1 right after a load, so a loss is the number of bets only that bet
    // covers.
    while (goal_.meets(ledger_.covered()) && ledger_.size() > 1) {
        const int32_t slot = ledger_.cheapestSlot();
        // Stops as soon as dropping the cheapest bet would break the goal.
        if (!goal_.meets(ledger_.covered() - ledger_.loss(slot))) return;
        ledger_.remove(ledger_.addresses()[static_cast<size_t>(slot)]);
    }
}

void CoverSearch::run(Progress& progress, int64_t maxSteps, int32_t floor) {
    record(&progress);
    // Long: a restart forgets the weights, which carry most of what the search has learnt.
    const int64_t patience = std::max<int64_t>(5000000, 1000 * static_cast<int64_t>(bestSize()));
    // Example: a best list of 8000 bets gets 8000000 steps without improvement before perturb.
    while (maxSteps == 0 || steps_ < maxSteps) {
        // A best list that meets the goal at floor bets or fewer ends the search.
        if (goal_.meets(bestCovered_) && bestSize() <= floor) return;
        if (progress.stopRequested()) return;
        ++steps_;
        // A search bounded by steps tells how far it has come by them.
        if (maxSteps > 0 && steps_ % 4096 == 0)
            progress.setPercent(static_cast<int>(steps_ * 100 / maxSteps));
        if (steps_ - bestStep_ > patience) {
            perturb();
            exchanging_ = false;
        } else if (exchangeDue()) {
            startExchange();
        }
        // A list that meets the goal is recorded and shortened, leaving the swaps to restore
        // coverage at the smaller size.
        if (goal_.meets(ledger_.covered())) {
            record(&progress);
            if (ledger_.size() <= 1) return;
            ledger_.remove(ledger_.addresses()[static_cast<size_t>(ledger_.cheapestSlot())]);
            continue;
        }
        if (exchanging_)
            exchange_->swap(steps_);
        else
            swap();
        record(&progress);
    }
}

bool CoverSearch::exchangeDue() const {
    return !exchanging_ && ledger_.tracksGains() && bestSize() > 1 && bestSize() <= kExchangeMost &&
           steps_ - bestStep_ > kExchangeAfter;
}

void CoverSearch::startExchange() {
    resumeFromBest();
    // exchange_ is made once and kept, bound to this ledger and generator.
    if (!exchange_) exchange_.emplace(ledger_, random_);
    exchanging_ = true;
}

void CoverSearch::swap() {
    if (ledger_.size() == 0) {
        repair();
        return;
    }
    // The bet just added (tabu_) and bets that joined within the last hold_ steps are not dropped
    // while another qualifies.
    const uint32_t out =
        ledger_.addresses()[static_cast<size_t>(sampledCheapestSlot(tabu_, steps_ - hold_))];
    ledger_.remove(out);
    left_[out] = static_cast<uint32_t>(steps_);
    const int64_t e = ledger_.drawUncovered(random_);
    // With no uncovered bet the list already covers every conditioned bet, and the next step
    // records it.
    if (e < 0) return;
    int64_t in = bestAround(static_cast<uint32_t>(e), out);
    if (in < 0) in = out;
    ledger_.add(static_cast<uint32_t>(in), steps_);
    tabu_ = in;
    // Bets that stay uncovered grow heavier each step, so they weigh more in later gains.
    ledger_.raiseUncoveredWeights();
}

int32_t CoverSearch::sampledCheapestSlot(int64_t keep, int64_t joinedBy) {
    // A sample of a long list seldom holds a bet that has just come in: there the hold only
    // changed the course of the search (10^6 ended 10 bets longer in the same time).
    const int32_t size = ledger_.size();
    // Lists up to kFullScanSize get the exact choice; longer ones take the cheapest of kSamples
    // random slots and ignore joinedBy.
    if (size <= kFullScanSize) return ledger_.cheapestSlot(keep, joinedBy);
    int32_t chosen = -1;
    for (int k = 0; k < kSamples; ++k) {
        const int32_t s = static_cast<int32_t>(random_.next() % static_cast<uint64_t>(size));
        if (ledger_.addresses()[static_cast<size_t>(s)] == keep) continue;
        if (chosen < 0 || ledger_.cheaper(s, chosen)) chosen = s;
    }
    return chosen >= 0 ? chosen : ledger_.cheapestSlot(keep);
}

void CoverSearch::candidateGains() {
    const size_t n = candidates_.size();
    gains_.assign(n, 0);
    size_t logN = 1;
    while ((size_t{1} << logN) < n) ++logN;
    // logN is the smallest exponent, at least 1, with 2^logN ≥ n. Summing each candidate's ball
    // costs n walks, while walking the uncovered bets' balls costs a binary search per visit. The
    // first is taken once the uncovered count × logN reaches n: 64 candidates give logN 6, so 11
    // uncovered bets (66) already choose it.
    if (ledger_.tracksGains() || ledger_.uncoveredAtMost() * logN >= n) {
        for (size_t i = 0; i < n; ++i) gains_[i] = ledger_.gain(candidates_[i]);
        return;
    }
    byAddress_.resize(n);
    for (size_t i = 0; i < n; ++i) byAddress_[i] = {candidates_[i], static_cast<uint32_t>(i)};
    std::sort(byAddress_.begin(), byAddress_.end());
    // A candidate lies in an uncovered bet's ball exactly when that bet lies in its own.
    ledger_.forEachUncovered([&](uint32_t x, int64_t w) {
        ledger_.walkBall(x, [&](uint32_t c) {
            auto it = std::lower_bound(byAddress_.begin(), byAddress_.end(),
                                       std::pair<uint32_t, uint32_t>{c, 0});
            if (it != byAddress_.end() && it->first == c) gains_[it->second] += w;
        });
    });
}

int64_t CoverSearch::bestAround(uint32_t centre, int64_t avoid) {
    candidates_.clear();
    // Candidates are unlisted conditioned bets in the centre's ball, other than avoid.
    ledger_.walkBall(centre, [&](uint32_t c) {
        if (ledger_.conditioned(c) && !ledger_.listed(c) && c != avoid) candidates_.push_back(c);
    });
    candidateGains();
    // Bets that left the list and saw nothing change around them since are passed over while
    // any other qualifies.
    int64_t chosen = -1;
    int64_t bestGain = -1;
    bool chosenStirred = false;
    int64_t ties = 0;
    // A stirred candidate always beats an unstirred one. Among equals the higher gain wins, then
    // the bet that left longest ago, then a random pick among those tied on both.
    for (size_t i = 0; i < candidates_.size(); ++i) {
        const int64_t g = gains_[i];
        const bool stirred = ledger_.stirred(candidates_[i]);
        if (chosenStirred && !stirred) continue;
        const uint32_t c = candidates_[i];
        if (g > bestGain || (stirred && !chosenStirred)) {
            bestGain = g;
            chosen = c;
            chosenStirred = stirred;
            ties = 1;
        } else if (g == bestGain && (left_[c] < left_[static_cast<uint32_t>(chosen)] ||
                                     (left_[c] == left_[static_cast<uint32_t>(chosen)] &&
                                      random_.next() % static_cast<uint64_t>(++ties) == 0))) {
            chosen = c;
        }
    }
    // When no candidate is found, avoid itself is returned if it may rejoin.
    if (chosen < 0 && avoid >= 0 && ledger_.conditioned(static_cast<uint32_t>(avoid)) &&
        !ledger_.listed(static_cast<uint32_t>(avoid)))
        chosen = avoid;
    return chosen;
}

bool CoverSearch::record(Progress* progress) {
    // The list is rejected unless no best is kept yet (bestCovered_ negative) or the goal rates it
    // better.
    if (bestCovered_ >= 0 &&
        !goal_.better(ledger_.size(), ledger_.covered(), bestSize(), bestCovered_))
        return false;
    best_ = ledger_.addresses();
    bestCovered_ = ledger_.covered();
    // Resetting bestStep_ restarts the patience that run counts.
    bestStep_ = steps_;
    if (progress) progress->setBestCount(bestSize());
    return true;
}

}  // namespace galopex

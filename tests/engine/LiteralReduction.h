/*
 * A brute-force reference for the cycle reduction. The constructor lists the conditioned bets as
 * rows 1..n in ordinal order, with a blank row 0. run first counts, for every bet, the conditioned
 * bets within the radius. It then repeats cycles of greedy picks, each cycle starting again from
 * the saved counts and keeping the shortest list found. Between cycles the pick order is
 * reshuffled, seeded by the cycle number. The pick position p_, the sought value target_ and the
 * counts cover_ carry from one pick call to the next within a cycle. Corvix and Vesta differ in
 * their pick threshold, their shuffle size and whether rows are reordered.
 */
#pragma once

// A deliberately plain second implementation of the reduction, written straight from the
// rules (ball walks by brute force over the whole development, the zero-cell and pick-list
// covered tests, the literal pick scans). Tests compare the engine's fast paths with it.

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/ReductionOptions.h"
#include "reduction/SplitMix64.h"

namespace galopex::test {

struct LiteralInput {
    std::array<int, 7> n{};     // horses per position
    std::vector<uint8_t> pass;  // by ordinal 1..total: 1 = conditioned
    ReductionSettings settings;
    int64_t stopAfterCycles = 0;  // 0 = never
};

// The number of finished cycles, and the shortest list found with its length.
struct LiteralResult {
    int64_t cycles = 0;
    int32_t bestCount = 0;
    std::vector<std::array<uint8_t, 6>> best;  // horse indices
};

class LiteralReduction {
  public:
    // Only a reference to the input is kept, so the input must outlive the reduction.
    explicit LiteralReduction(const LiteralInput& in) : in_(in), s_(in.settings) {
        total_ = 1;
        for (int p = 1; p <= 6; ++p) total_ *= in.n[p];
        for (int64_t ord = 1; ord <= total_; ++ord)
            if (in.pass[ord]) rows_.push_back(decode(ord));
        n_ = static_cast<int32_t>(rows_.size());
        // A blank row 0 makes row numbers 1-based, matching order_ and the picks.
        rows_.insert(rows_.begin(), std::array<uint8_t, 6>{});
        order_.resize(n_ + 1);
        for (int32_t i = 0; i <= n_; ++i) order_[i] = i;
    }

    LiteralResult run() {
        radius_ = s_.radius;
        // cover_[x] ends up as the number of conditioned bets within the radius of x. At radius 0
        // that is just pass[x].
        cover_.assign(total_ + 1, 0);
        for (int64_t t = 1; t <= total_; ++t)
            if (in_.pass[t])
                for (int64_t x = 1; x <= total_; ++x)
                    if (dist(decode(x), decode(t)) <= radius_) ++cover_[x];
        const bool corvix = s_.reductor == Reductor::Corvix;
        // The number of order entries to shuffle. For Corvix with fewer than 10 rows it is
        // negative, and then no shuffle happens.
        int32_t k = n_ / 8;
        if (corvix) k = n_ / 10 - 1;
        int64_t tMax = 10000, t = 10000, step = 1;
        saved_ = cover_;
        int64_t firstPickValue = 1;
        bool firstOfRun = true;
        // Starting above n lets the first cycle run to its end.
        int32_t bestCount = n_ + 1;
        int64_t cycles = 0, sector = 0;
        bool stop = false;
        LiteralResult result;
        for (;;) {
            std::vector<std::array<uint8_t, 6>> list;
            int64_t covered = 0;
            int32_t picked = 0;
            target_ = firstPickValue;
            p_ = up() ? 1 : n_;
            for (;;) {
                // Only Corvix passes its threshold t, so a count at or above t is taken at once.
                auto [row, v] = pick(corvix ? &t : nullptr);
                cur_ = rows_[row];
                covered += v;
                // The first pick of the whole run sets the Corvix threshold and its step from that
                // pick's count, for example a count of 600 gives a step of 50. For Vesta that
                // count becomes the target of the first pick in every later cycle.
                if (firstOfRun) {
                    firstOfRun = false;
                    if (corvix) {
                        tMax = t = covered;
                        step = covered >= 1001  ? 100
                               : covered >= 501 ? 50
                               : covered >= 201 ? 20
                               : covered >= 51  ? 10
                                                : 1;
                    } else {
                        firstPickValue = covered;
                    }
                }
                coverAround(list);
                ++picked;
                // A cycle that reaches the best length cannot beat it, so it stops before adding
                // this pick.
                if (picked >= bestCount) break;
                list.push_back(cur_);
                // An integer percentage, floored: 7 covered out of 9 gives 77.
                int g = static_cast<int>(covered * 100 / n_);
                // The stop set at the end of a cycle takes effect after the first pick of the next
                // one, and the best list found so far is kept.
                if (stop) {
                    result.cycles = cycles;
                    return result;
                }
                if (s_.byColumns) {
                    // Without cycles, column mode stops at the column count. Otherwise only full
                    // coverage ends the cycle.
                    if ((!s_.cycles && picked == s_.columns) || g >= 100) break;
                } else if (!(g < s_.percentage)) {
                    break;
                }
            }
            ++cycles;
            result.cycles = cycles;
            if (in_.stopAfterCycles > 0 && cycles >= in_.stopAfterCycles) stop = true;
            if (picked < bestCount) {
                bestCount = picked;
                result.bestCount = picked;
                result.best = list;
                // Corvix rebuilds its rows with the best list's bets first, then the rest, each
                // ordinal only once, and resets the order.
                if (corvix) {
                    for (int32_t i = 1; i <= n_; ++i) order_[i] = i;
                    std::vector<std::array<uint8_t, 6>> rows{{}};
                    std::vector<char> used(total_ + 1, 0);
                    for (auto& b : list)
                        if (!used[ord(b)]) used[ord(b)] = 1, rows.push_back(b);
                    for (int32_t i = 1; i <= n_; ++i)
                        if (!used[ord(rows_[i])]) used[ord(rows_[i])] = 1, rows.push_back(rows_[i]);
                    rows_ = rows;
                }
                // One bet cannot be beaten, and in column mode a list within the columns already
                // meets the goal.
                if (picked == 1) return result;
                if (s_.byColumns && picked <= s_.columns) return result;
            }
            cover_ = saved_;
            if (corvix) {
                // While the threshold is below its start, Corvix shuffles bestCount−1 entries.
                // Otherwise it shuffles n/10−1 again.
                k = t < tMax ? bestCount - 1 : n_ / 10 - 1;
                ++sector;
                // After s_.sectors cycles the order is reset and the threshold falls by one step,
                // wrapping back to tMax once it would drop below 1.
                if (sector > s_.sectors) {
                    for (int32_t i = 1; i <= n_; ++i) order_[i] = i;
                    sector = 1;
                    if (t > 1) {
                        t -= step;
                        if (t < 1) t = tMax;
                    } else {
                        t = tMax;
                    }
                }
            }
            // Seeding by the cycle count makes every run repeat the same sequence.
            shuffle(k, cycles);
            if (!s_.cycles) return result;
        }
    }

  private:
    bool up() const { return s_.mode == ScanMode::Low; }
    std::array<uint8_t, 6> decode(int64_t ordinal) const {
        std::array<uint8_t, 6> b{};
        int64_t rest = ordinal - 1;
        for (int p = 6; p >= 1; --p) {
            b[p - 1] = static_cast<uint8_t>(rest % in_.n[p] + 1);
            rest /= in_.n[p];
        }
        return b;
    }
    int64_t ord(const std::array<uint8_t, 6>& b) const {
        int64_t o = 0;
        for (int p = 1; p <= 6; ++p) o = o * in_.n[p] + (b[p - 1] - 1);
        return o + 1;
    }
    static int dist(const std::array<uint8_t, 6>& a, const std::array<uint8_t, 6>& b) {
        int d = 0;
        for (int p = 0; p < 6; ++p) d += a[p] != b[p];
        return d;
    }
    void markCovered(const std::array<uint8_t, 6>& t) {
        for (int64_t x = 1; x <= total_; ++x)
            if (dist(decode(x), t) <= radius_) --cover_[x];
    }
    // At radius 1, t counts as uncovered only while every bet that differs from it in at most one
    // position still has a nonzero count. At other radii it is compared with the listed bets. The
    // current pick is not yet in that list.
    bool uncovered(const std::array<uint8_t, 6>& t,
                   const std::vector<std::array<uint8_t, 6>>& list) {
        if (radius_ == 1) {
            for (int p = 1; p <= 6; ++p)
                for (int i = 1; i <= in_.n[p]; ++i) {
                    auto x = t;
                    x[p - 1] = static_cast<uint8_t>(i);
                    if (cover_[ord(x)] == 0) return false;
                }
            return true;
        }
        for (auto& b : list)
            if (dist(b, t) <= radius_) return false;
        return true;
    }
    void coverAround(const std::vector<std::array<uint8_t, 6>>& list) {
        if (radius_ == 0) {
            if (in_.pass[ord(cur_)]) markCovered(cur_);
            return;
        }
        for (int64_t x = 1; x <= total_; ++x) {
            auto t = decode(x);
            // Each conditioned, still-uncovered bet near the pick lowers the count of every bet
            // around it by one.
            if (dist(t, cur_) <= radius_ && in_.pass[x] && uncovered(t, list)) markCovered(t);
        }
    }
    // Scans order_ from p_ in the mode's direction and returns the first row that beats the best
    // so far and equals target_ or meets the threshold, moving p_ past it. A scan that did not
    // start at the beginning restarts there, with target_ and best lowered by one. For example,
    // with target 5 and a best of 4 found, the restart returns the first row counting 4. A scan
    // from the beginning with no match returns the best row seen.
    std::pair<int32_t, int64_t> pick(const int64_t* threshold) {
        int64_t best = 0;
        int32_t remembered = 0;
        for (;;) {
            int32_t start = p_;
            for (int32_t i = p_; up() ? i <= n_ : i >= 1; i += up() ? 1 : -1) {
                int32_t b = order_[i];
                int64_t v = cover_[ord(rows_[b])];
                if (v > best) {
                    best = v;
                    remembered = b;
                    if (v == target_ || (threshold && v >= *threshold)) {
                        p_ = up() ? i + 1 : i - 1;
                        target_ = v;
                        return {b, v};
                    }
                }
            }
            if (start == (up() ? 1 : n_)) {
                target_ = best;
                return {remembered, best};
            }
            p_ = up() ? 1 : n_;
            target_ -= 1;
            best -= 1;
        }
    }
    // High mode swaps among the last k+1 entries, clamping j to n. Low mode swaps among the first
    // k.
    void shuffle(int32_t k, int64_t seed) {
        SplitMix64 g;
        g.seed(static_cast<uint64_t>(seed));
        if (!up()) {
            if (k < 0) return;
            for (int64_t i = n_ - k; i <= n_; ++i) {
                int64_t j = n_ - k + static_cast<int64_t>(std::floor(g.uniform() * (k + 1)));
                if (j > n_) j = n_;
                std::swap(order_[i], order_[j]);
            }
        } else {
            for (int64_t i = 1; i <= k; ++i) {
                int64_t j = 1 + static_cast<int64_t>(std::floor(g.uniform() * k));
                std::swap(order_[i], order_[j]);
            }
        }
    }

    const LiteralInput& in_;
    ReductionSettings s_;
    int64_t total_ = 0;
    int32_t n_ = 0;
    int radius_ = 0;
    std::vector<std::array<uint8_t, 6>> rows_;
    std::vector<int32_t> order_;
    // saved_ keeps the initial counts so that each cycle can start again from them.
    std::vector<int64_t> cover_, saved_;
    std::array<uint8_t, 6> cur_{};
    // The scan position in order_ where the next pick resumes within a cycle.
    int32_t p_ = 1;
    int64_t target_ = 1;
};

}  // namespace galopex::test

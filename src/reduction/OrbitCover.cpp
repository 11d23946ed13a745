#include "reduction/OrbitCover.h"

#include <algorithm>
#include <array>

#include "core/Progress.h"

namespace galopex {

OrbitCover::OrbitCover(const DevelopmentShape& shape, const Neighbourhood& near,
                       std::span<const uint32_t> elements, const HorseSymmetry& symmetry) {
    // By element (conditioned bets, ascending): its orbit. The development may be far larger.
    std::vector<int32_t> orbitOf(elements.size(), -1);
    auto slot = [&](uint32_t address) -> int32_t* {
        auto it = std::lower_bound(elements.begin(), elements.end(), address);
        if (it == elements.end() || *it != address) return nullptr;
        return &orbitOf[static_cast<size_t>(it - elements.begin())];
    };
    std::array<uint8_t, kPositions> bet{};
    for (uint32_t x : elements) {
        if (*slot(x) >= 0) continue;
        const int32_t id = static_cast<int32_t>(members_.size());
        members_.emplace_back();
        uint32_t y = x;
        do {
            int32_t* in = slot(y);
            if (in == nullptr) {
                // Not a symmetry of these bets after all: no orbits, no search.
                members_.clear();
                return;
            }
            *in = id;
            members_.back().push_back(y);
            shape.decode(y, bet.data());
            for (int p = 1; p <= kPositions; ++p)
                bet[static_cast<size_t>(p) - 1] =
                    symmetry.map[static_cast<size_t>(p)][bet[static_cast<size_t>(p) - 1]];
            y = static_cast<uint32_t>(shape.address(bet.data()));
        } while (y != x);
    }
    // The symmetry keeps distances: an orbit is near another when its first bet is near a bet
    // of the other.
    coverStart_.push_back(0);
    std::vector<int32_t> near1;
    for (const std::vector<uint32_t>& orbit : members_) {
        near1.clear();
        near.walk(orbit.front(), [&](uint32_t c) {
            if (const int32_t* in = slot(c)) near1.push_back(*in);
        });
        std::sort(near1.begin(), near1.end());
        near1.erase(std::unique(near1.begin(), near1.end()), near1.end());
        coverList_.insert(coverList_.end(), near1.begin(), near1.end());
        coverStart_.push_back(coverList_.size());
    }
}

void OrbitCover::cover(int32_t e) {
    const size_t at = static_cast<size_t>(openAt_[static_cast<size_t>(e)]);
    open_[at] = open_.back();
    openAt_[static_cast<size_t>(open_[at])] = static_cast<int32_t>(at);
    open_.pop_back();
    openAt_[static_cast<size_t>(e)] = -1;
}

void OrbitCover::uncover(int32_t e) {
    openAt_[static_cast<size_t>(e)] = static_cast<int32_t>(open_.size());
    open_.push_back(e);
}

void OrbitCover::add(int32_t j) {
    listed_[static_cast<size_t>(j)] = 1;
    list_.push_back(j);
    total_ += cost(j);
    int64_t loss = 0;
    for (int32_t e : around(j)) {
        const int64_t w = weight_[static_cast<size_t>(e)];
        int32_t& count = count_[static_cast<size_t>(e)];
        if (count == 0) {
            cover(e);
            for (int32_t k : around(e)) {
                score_[static_cast<size_t>(k)] -= w;
                stirred_[static_cast<size_t>(k)] = 1;
            }
        } else if (count == 1) {
            for (int32_t k : around(e))
                if (listed_[static_cast<size_t>(k)] && k != j) score_[static_cast<size_t>(k)] += w;
        }
        if (++count == 1) loss += w;
    }
    score_[static_cast<size_t>(j)] = -loss;
}

void OrbitCover::remove(int32_t j) {
    listed_[static_cast<size_t>(j)] = 0;
    list_.erase(std::find(list_.begin(), list_.end(), j));
    total_ -= cost(j);
    int64_t gain = 0;
    for (int32_t e : around(j)) {
        const int64_t w = weight_[static_cast<size_t>(e)];
        int32_t& count = count_[static_cast<size_t>(e)];
        if (--count == 0) {
            uncover(e);
            for (int32_t k : around(e)) {
                score_[static_cast<size_t>(k)] += w;
                stirred_[static_cast<size_t>(k)] = 1;
            }
            gain += w;
        } else if (count == 1) {
            for (int32_t k : around(e))
                if (listed_[static_cast<size_t>(k)]) score_[static_cast<size_t>(k)] -= w;
        }
    }
    // Its own score was moved with the others above; set it outright.
    score_[static_cast<size_t>(j)] = gain;
    stirred_[static_cast<size_t>(j)] = 0;
}

int32_t OrbitCover::cheapestListed(int32_t keep) const {
    int32_t chosen = -1;
    for (int32_t j : list_) {
        if (j == keep && list_.size() > 1) continue;
        if (chosen < 0 || ratio(j) > ratio(chosen) ||
            (ratio(j) == ratio(chosen) &&
             since_[static_cast<size_t>(j)] < since_[static_cast<size_t>(chosen)]))
            chosen = j;
    }
    return chosen;
}

void OrbitCover::swap(int64_t step) {
    // The orbit that came in last does not leave at once.
    const int32_t out = cheapestListed(tabu_);
    remove(out);
    since_[static_cast<size_t>(out)] = step;
    const int32_t e = open_[static_cast<size_t>(random_.next() % open_.size())];
    int32_t in = -1;
    for (int32_t k : around(e)) {
        if (listed_[static_cast<size_t>(k)] || (k == out && around(e).size() > 1)) continue;
        const bool better =
            in < 0 || (stirred_[static_cast<size_t>(k)] && !stirred_[static_cast<size_t>(in)]) ||
            (stirred_[static_cast<size_t>(k)] == stirred_[static_cast<size_t>(in)] &&
             (ratio(k) > ratio(in) ||
              (ratio(k) == ratio(in) &&
               since_[static_cast<size_t>(k)] < since_[static_cast<size_t>(in)])));
        if (better) in = k;
    }
    if (in < 0) in = out;
    add(in);
    since_[static_cast<size_t>(in)] = step;
    tabu_ = in;
    for (int32_t x : open_) {
        ++weight_[static_cast<size_t>(x)];
        for (int32_t k : around(x)) ++score_[static_cast<size_t>(k)];
    }
}

std::vector<uint32_t> OrbitCover::search(uint64_t seed, int64_t maxSteps, Progress& stop) {
    start(seed);
    run(maxSteps, stop);
    return bestBets();
}

void OrbitCover::start(uint64_t seed) {
    bestList_.clear();
    bestTotal_ = 0;
    starts_ = 0;
    restart(seed);
}

void OrbitCover::restart(uint64_t seed) {
    const size_t m = members_.size();
    step_ = 0;
    improvedAt_ = 0;
    ++starts_;
    if (m == 0) return;
    random_.seed(seed);
    weight_.assign(m, 1);
    count_.assign(m, 0);
    score_.assign(m, 0);
    since_.assign(m, 0);
    listed_.assign(m, 0);
    stirred_.assign(m, 1);
    list_.clear();
    open_.clear();
    openAt_.assign(m, -1);
    total_ = 0;
    tabu_ = -1;
    for (size_t j = 0; j < m; ++j) {
        score_[j] = static_cast<int64_t>(around(static_cast<int32_t>(j)).size());
        uncover(static_cast<int32_t>(j));
    }
    // A greedy start: the orbit that covers most for its bets, until all are covered. Gains
    // only fall as orbits come in, so a gain taken from the heap that is still current is the
    // largest.
    std::vector<std::pair<double, int32_t>> heap;
    for (size_t j = 0; j < m; ++j)
        heap.emplace_back(ratio(static_cast<int32_t>(j)), -static_cast<int32_t>(j));
    std::make_heap(heap.begin(), heap.end());
    while (!open_.empty() && !heap.empty()) {
        std::pop_heap(heap.begin(), heap.end());
        const auto [value, negated] = heap.back();
        heap.pop_back();
        const int32_t j = -negated;
        if (listed_[static_cast<size_t>(j)]) continue;
        if (value != ratio(j)) {
            heap.emplace_back(ratio(j), negated);
            std::push_heap(heap.begin(), heap.end());
            continue;
        }
        add(j);
    }
    startTotal_ = total_;
    keepIfBest();
}

void OrbitCover::keepIfBest() {
    if (bestTotal_ == 0 || total_ < bestTotal_) {
        bestList_ = list_;
        bestTotal_ = total_;
    }
}

void OrbitCover::run(int64_t maxSteps, Progress& stop) {
    if (members_.empty()) return;
    for (int64_t done = 0; done < maxSteps; ++done) {
        if (stop.stopRequested()) break;
        const int64_t step = ++step_;
        if (open_.empty()) {
            if (total_ < startTotal_) {
                startTotal_ = total_;
                improvedAt_ = step;
                keepIfBest();
            }
            if (list_.size() <= 1) break;
            remove(cheapestListed(-1));
            continue;
        }
        swap(step);
        // Orbits differ in size: a swap may leave the list no shorter than the best.
        while (total_ >= startTotal_ && !open_.empty() && list_.size() > 1)
            remove(cheapestListed(list_.back()));
    }
}

std::vector<uint32_t> OrbitCover::bestBets() const {
    std::vector<uint32_t> bets;
    for (int32_t j : bestList_)
        bets.insert(bets.end(), members_[static_cast<size_t>(j)].begin(),
                    members_[static_cast<size_t>(j)].end());
    std::sort(bets.begin(), bets.end());
    return bets;
}

}  // namespace galopex

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "reduction/DevelopmentShape.h"
#include "reduction/HorseSymmetry.h"
#include "reduction/Neighbourhood.h"
#include "reduction/SplitMix64.h"

namespace galopex {

class Progress;

// The shortest full cover it can find made of whole orbits of a symmetry of the conditioned
// bets. Under the symmetry the orbits are the elements and the candidates alike (an orbit covers
// another when one of its bets lies within the radius of one bet of the other), so the search
// runs on a set the order of the symmetry times smaller, and the lists it finds keep a
// structure that a search bet by bet seldom reaches: on full forecasts of mixed widths they
// come out far shorter. A weighted local search: while everything is covered it drops the orbit
// that loses least for its bets; otherwise it swaps one out, brings in the best orbit around an
// uncovered one drawn at random (not one nothing has stirred since it left), and makes every
// orbit still uncovered weigh more.
class OrbitCover {
  public:
    // `elements`: the addresses of the conditioned bets, ascending.
    OrbitCover(const DevelopmentShape& shape, const Neighbourhood& near,
               std::span<const uint32_t> elements, const HorseSymmetry& symmetry);

    // Orbits, and the cover entries they take (a measure of the search's memory and step cost).
    size_t orbits() const { return members_.size(); }
    size_t coverEntries() const { return coverList_.size(); }

    // Searches for `maxSteps` steps or until the stop request; the addresses of the bets of the
    // best full cover found (empty when none).
    std::vector<uint32_t> search(uint64_t seed, int64_t maxSteps, Progress& stop);
    // The same in parts: a greedy cover to start from, then as many runs as wanted, each going
    // on where the last stopped.
    void start(uint64_t seed);
    void run(int64_t maxSteps, Progress& stop);
    // Starts afresh from the greedy cover with another seed, keeping the best cover of all
    // starts: a search settles within some tens of thousands of steps on a list that depends
    // far more on its seed than on the steps that follow.
    void restart(uint64_t seed);
    // Starts since start(), that one included.
    int64_t starts() const { return starts_; }
    // Steps since this start's best cover last became shorter (or since the start).
    int64_t stalled() const { return step_ - improvedAt_; }
    // Bets of the best full cover so far, and how many (0 before a start).
    int64_t bestTotal() const { return bestTotal_; }
    std::vector<uint32_t> bestBets() const;

  private:
    void add(int32_t j);
    void remove(int32_t j);
    void cover(int32_t e);
    void uncover(int32_t e);
    // Bets of the orbit: what listing it costs.
    int64_t cost(int32_t j) const {
        return static_cast<int64_t>(members_[static_cast<size_t>(j)].size());
    }
    // Weight per bet the orbit would cover (out) or would leave uncovered (in, negated).
    double ratio(int32_t j) const {
        return static_cast<double>(score_[static_cast<size_t>(j)]) / static_cast<double>(cost(j));
    }
    int32_t cheapestListed(int32_t keep) const;
    void swap(int64_t step);
    // The list becomes the best of all starts when it is the first or shorter.
    void keepIfBest();
    std::span<const int32_t> around(int32_t j) const {
        return {coverList_.data() + coverStart_[static_cast<size_t>(j)],
                coverList_.data() + coverStart_[static_cast<size_t>(j) + 1]};
    }

    std::vector<std::vector<uint32_t>> members_;  // bets of each orbit
    std::vector<size_t> coverStart_;              // orbits near orbit j: coverList_[start..]
    std::vector<int32_t> coverList_;
    // Search state, by orbit.
    std::vector<int64_t> weight_;
    std::vector<int32_t> count_;  // listed orbits near it
    std::vector<int64_t> score_;  // see ratio()
    std::vector<int64_t> since_;  // step it last joined or left
    std::vector<uint8_t> listed_;
    std::vector<uint8_t> stirred_;
    std::vector<int32_t> list_;
    std::vector<int32_t> open_;    // uncovered orbits
    std::vector<int32_t> openAt_;  // by orbit: its place in open_, -1 when covered
    int64_t total_ = 0;            // bets listed
    int32_t tabu_ = -1;            // the orbit that came in last
    int64_t step_ = 0;
    int64_t starts_ = 0;
    int64_t startTotal_ = 0;         // bets of this start's best cover: the one to beat
    int64_t improvedAt_ = 0;         // step it last became shorter
    std::vector<int32_t> bestList_;  // orbits of the best full cover so far
    int64_t bestTotal_ = 0;          // and its bets
    SplitMix64 random_;
};

}  // namespace galopex

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "reduction/SymbolRing.h"

namespace galopex {

// A covering code of `length` symbols over a ring: the words x whose syndrome H·x (H has one
// column of `redundancy` symbols per coordinate) lies in a set T. Changing up to `radius`
// coordinates moves the syndrome by any sum of that many column multiples; T is chosen so that
// those moves reach every syndrome from T, so every word lies within `radius` of the code.
// With T = {0} and H a parity-check matrix this is a linear code (the Hamming codes among
// them); a larger T gives the unions of cosets that do better when no linear code fits.
class SyndromeCode {
  public:
    // Searches columns and T for the given redundancy (greedy, several seeded tries);
    // nothing when the syndrome space is too large to search.
    static std::optional<SyndromeCode> find(const SymbolRing& ring, int length, int radius,
                                            int redundancy, uint64_t seed);

    // Looks for a smaller T by local search (the greedy T of find() is only a start).
    void improve(uint64_t seed);

    int length() const { return length_; }
    // No choice of T can give fewer words than this: each target reaches at most |D|
    // syndromes.
    int64_t sizeBound() const;
    // Number of words: |T| × q^(length − redundancy).
    int64_t size() const;

    // Calls visit(symbols) for every word, symbols being `length` values 0..q−1.
    template <typename Visit>
    void forEachWord(Visit&& visit) const {
        const int q = ring_->size();
        std::vector<uint8_t> x(static_cast<size_t>(length_), 0);
        // prefix[j]: syndrome of the first j coordinates
        std::vector<int> prefix(static_cast<size_t>(length_) + 1, 0);
        int from = 0;
        for (;;) {
            for (int j = from; j < length_; ++j)
                prefix[static_cast<size_t>(j) + 1] = addVectors(
                    prefix[static_cast<size_t>(j)], multiple(j, x[static_cast<size_t>(j)]));
            if (inTargets_[static_cast<size_t>(prefix[static_cast<size_t>(length_)])])
                visit(x.data());
            int j = length_ - 1;
            while (j >= 0 && x[static_cast<size_t>(j)] == q - 1) x[static_cast<size_t>(j--)] = 0;
            if (j < 0) return;
            ++x[static_cast<size_t>(j)];
            from = j;
        }
    }

  private:
    SyndromeCode(const SymbolRing& ring, int length, int radius, int redundancy);

    int addVectors(int a, int b) const;
    // The addition table of the syndromes, kept only while the code is searched.
    void fillSums();
    int scaleVector(int s, int v) const;
    int multiple(int column, int s) const {
        return multiples_[static_cast<size_t>(column * ring_->size() + s)];
    }
    // Syndromes reachable with at most `radius` column multiples (layer k: at most k).
    std::vector<std::vector<uint8_t>> reachLayers(const std::vector<int>& columns) const;
    void addColumnToLayers(std::vector<std::vector<uint8_t>>& layers, int column) const;
    void setColumns(const std::vector<int>& columns);
    void chooseTargets(const std::vector<uint8_t>& reach);
    void improveTargets(const std::vector<uint8_t>& reach, uint64_t seed);

    const SymbolRing* ring_;
    int length_;
    int radius_;
    int redundancy_;
    int syndromes_;  // q^redundancy
    std::vector<int> columns_;
    int64_t reach_ = 1;  // |D|
    std::vector<uint16_t> sums_;
    std::vector<int> multiples_;  // [column][s]: s × column, as a syndrome
    std::vector<uint8_t> inTargets_;
    int64_t targets_ = 0;
};

}  // namespace galopex

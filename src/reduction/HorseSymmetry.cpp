#include "reduction/HorseSymmetry.h"

#include <numeric>

namespace galopex {

SymmetryFinder::SymmetryFinder(const DevelopmentShape& shape, const PassFlags& passFlags,
                               std::span<const uint32_t> elements)
    : shape_(shape), passFlags_(passFlags), elements_(elements) {
    for (int p = 1; p <= kPositions; ++p) classes_[static_cast<size_t>(p)] = classesOf(p);
}

bool SymmetryFinder::exchangeable(int p, int a, int b) const {
    const int64_t stride = shape_.stride(p);
    const int64_t n = shape_.n(p);
    for (uint32_t x : elements_) {
        const int horse = static_cast<int>(x / stride % n) + 1;
        if (horse != a && horse != b) continue;
        const int64_t other = static_cast<int64_t>(x) + (horse == a ? b - a : a - b) * stride;
        if (!passFlags_.passes(other + 1)) return false;
    }
    return true;
}

std::vector<int> SymmetryFinder::classesOf(int p) const {
    // Exchanges that keep the conditioned bets compose into ones that do: a horse joins a
    // class when it may be exchanged with its first horse.
    std::vector<int> classOf(static_cast<size_t>(shape_.n(p)) + 1, -1);
    std::vector<int> firstOf;
    for (int h = 1; h <= shape_.n(p); ++h) {
        for (size_t c = 0; c < firstOf.size() && classOf[static_cast<size_t>(h)] < 0; ++c)
            if (exchangeable(p, firstOf[c], h))
                classOf[static_cast<size_t>(h)] = static_cast<int>(c);
        if (classOf[static_cast<size_t>(h)] < 0) {
            classOf[static_cast<size_t>(h)] = static_cast<int>(firstOf.size());
            firstOf.push_back(h);
        }
    }
    return classOf;
}

std::array<uint8_t, kHorses + 1> SymmetryFinder::turn(int p, int k) const {
    std::array<uint8_t, kHorses + 1> map{};
    std::iota(map.begin(), map.end(), uint8_t{0});
    const std::vector<int>& classOf = classes_[static_cast<size_t>(p)];
    std::vector<std::vector<int>> members;
    for (int h = 1; h <= shape_.n(p); ++h) {
        const size_t c = static_cast<size_t>(classOf[static_cast<size_t>(h)]);
        if (members.size() <= c) members.resize(c + 1);
        members[c].push_back(h);
    }
    // Only classes that split into whole k-cycles turn: a horse left in place makes orbits
    // whose bets lie closer together.
    for (const std::vector<int>& horses : members) {
        if (horses.size() % static_cast<size_t>(k) != 0) continue;
        for (size_t i = 0; i < horses.size(); ++i) {
            const size_t next = i % static_cast<size_t>(k) + 1 == static_cast<size_t>(k)
                                    ? i + 1 - static_cast<size_t>(k)
                                    : i + 1;
            map[static_cast<size_t>(horses[i])] = static_cast<uint8_t>(horses[next]);
        }
    }
    return map;
}

std::vector<HorseSymmetry> SymmetryFinder::candidates(size_t most) const {
    std::vector<HorseSymmetry> out;
    for (int k : {3, 2, 5, 7}) {
        std::vector<int> movable;
        std::array<std::array<uint8_t, kHorses + 1>, kPositions + 1> turns{};
        for (int p = 1; p <= kPositions; ++p) {
            turns[static_cast<size_t>(p)] = turn(p, k);
            for (int h = 1; h <= shape_.n(p); ++h)
                if (turns[static_cast<size_t>(p)][static_cast<size_t>(h)] != h) {
                    movable.push_back(p);
                    break;
                }
        }
        if (movable.size() < 2) continue;
        const size_t size = std::min<size_t>(3, movable.size());
        // Every choice of `size` positions among the movable ones, in lexicographic order.
        std::vector<size_t> pick(size);
        std::iota(pick.begin(), pick.end(), size_t{0});
        for (;;) {
            if (out.size() >= most) return out;
            HorseSymmetry s;
            for (int p = 1; p <= kPositions; ++p)
                std::iota(s.map[static_cast<size_t>(p)].begin(),
                          s.map[static_cast<size_t>(p)].end(), uint8_t{0});
            for (size_t i : pick) {
                const int p = movable[i];
                s.map[static_cast<size_t>(p)] = turns[static_cast<size_t>(p)];
            }
            s.order = k;
            out.push_back(s);
            size_t i = size;
            while (i > 0 && pick[i - 1] == movable.size() - size + i - 1) --i;
            if (i == 0) break;
            ++pick[i - 1];
            for (size_t j = i; j < size; ++j) pick[j] = pick[j - 1] + 1;
        }
    }
    return out;
}

}  // namespace galopex

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "conditions/Conditioning.h"
#include "core/ConditionSet.h"

namespace galopex::fuzz {

// What a set of conditions does, as the calculation sees it: the verdict on a fixed spread of
// bets (every race-5 pair behind a few first-four prefixes), with and without the colocado.
inline std::vector<Verdict> conditionVerdicts(const ConditionSet& conditions) {
    std::vector<Verdict> verdicts;
    for (bool reduceColocado : {true, false}) {
        Conditioning conditioning(conditions, reduceColocado);
        for (uint8_t step : {1, 3, 7, 11}) {
            for (uint8_t start = 1; start <= 20; start += 4) {
                std::array<uint8_t, 6> bet{};
                for (int r = 0; r < 4; ++r)
                    bet[r] = static_cast<uint8_t>((start - 1 + r * step) % 20 + 1);
                for (uint8_t first = 1; first <= 20; ++first)
                    for (uint8_t second = 1; second <= 20; ++second) {
                        bet[4] = first;
                        bet[5] = second;
                        verdicts.push_back(conditioning.judge(bet.data()));
                    }
            }
        }
    }
    return verdicts;
}

}  // namespace galopex::fuzz

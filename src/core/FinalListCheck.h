#pragma once

#include <cstdint>
#include <string>

namespace galopex {

inline constexpr const char* kNothingDevelopedMessage = "ERROR: Apuestas TOTALES igual a 0.";
inline constexpr const char* kNoBetsGeneratedMessage = "ERROR: No hay apuestas generadas.";

// Who asks: the windows that check the list, or the export buttons, whose message has no full
// stop.
enum class FinalListUse { Checking, Export };

// "No bets generated" as `use` words it.
inline std::string noBetsGeneratedMessage(FinalListUse use) {
    std::string message = kNoBetsGeneratedMessage;
    if (use == FinalListUse::Export) message.pop_back();
    return message;
}

// Whether bets 1..shownCount of the final list can be handed over: the message to show, or empty
// text when they can. `totalDev` is the developed count of the base the list belongs to.
inline std::string finalListProblem(int32_t totalDev, int32_t shownCount,
                                    FinalListUse use = FinalListUse::Checking) {
    if (totalDev == 0) return kNothingDevelopedMessage;
    if (shownCount > 0) return {};
    return noBetsGeneratedMessage(use);
}

}  // namespace galopex

#pragma once

namespace galopex {

// Caption of the lower bound shown beside "Apu. reducción :" after a shortening.
inline constexpr const char* kLowerBoundCaption = "Mínimo posible :";
// Said when the list has no more bets than the lower bound.
inline constexpr const char* kShortestPossible = "La lista es la más corta posible.";

}  // namespace galopex

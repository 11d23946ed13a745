#pragma once

namespace galopex {

// The message of a calculation whose conditions left no bet, whichever way it ran.
inline constexpr const char* kAllEliminatedMessage =
    "ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones o el "
    "pronóstico";

}  // namespace galopex

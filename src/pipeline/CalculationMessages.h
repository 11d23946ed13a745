#pragma once

namespace galopex {

// The message of a calculation whose conditions left no bet, whichever way it ran.
inline constexpr const char* kAllEliminatedMessage =
    "ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones o el "
    "pronóstico";

// The phases a run goes through first, as the command line names them.
inline constexpr const char* kDeveloping = "Desarrollando";
inline constexpr const char* kConditioning = "Condicionando";

}  // namespace galopex

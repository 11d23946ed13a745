#pragma once

namespace galopex {

// What a job says when the system is short of what it needs: the window's worker and the
// command line show the same words.
inline constexpr const char* kNoMemoryToFinish =
    "ERROR: No hay memoria suficiente para terminar el proceso.";
// Followed by the system's description of its refusal.
inline constexpr const char* kNoThreadToStart = "ERROR: No se pudo empezar el proceso: ";

}  // namespace galopex

#pragma once

namespace galopex {

// How the program names itself in the summaries, the window title and the about message.
inline constexpr const char* kProgramEdition = "Profesional";
inline constexpr const char* kProgramVersion = GALOPEX_VERSION;
inline constexpr const char* kPublisherWeb = "www.galopex.example";

}  // namespace galopex

#pragma once

#include <string>

namespace galopex {

// The description of a system error as the user reads it, in Spanish: the program's own text
// for every error it can meet, "Error del sistema número N" for any other.
std::string systemErrorText(int errorNumber);

}  // namespace galopex

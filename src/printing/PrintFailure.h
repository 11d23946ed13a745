#pragma once

#include <string>

namespace galopex {

// What the user is told when a print fails; `description` says why.
inline std::string printFailureMessage(const std::string& description) {
    return "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (" + description + ")";
}

}  // namespace galopex

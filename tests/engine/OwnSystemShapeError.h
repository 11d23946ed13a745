#pragma once

#include <string>

namespace galopex::test {

// What the program says when a system does not fit the marked forecast.
inline const std::string kShapeError =
    "ERROR: El Sistema creado NO coincide con el sistema importado";

}  // namespace galopex::test

#pragma once

#include <optional>

#include "printing/painter/PrintDestination.h"

namespace galopex {

class CommandLine;

// The one destination of a printing command: --pdf FILE or --printer NAME. Nothing, after a
// usage error, when neither or both are given.
std::optional<PrintDestination> commandDestination(const CommandLine& line);

}  // namespace galopex

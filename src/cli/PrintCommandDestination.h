#pragma once

#include <optional>
#include <string>
#include <vector>

#include "printing/painter/PrintDestination.h"

namespace galopex {

class CommandLine;

// The one destination of a printing command: --pdf FILE or --printer NAME. Nothing, after a
// usage error, when neither or both are given, when a name is empty or when the PDF file is
// one of `inputs`.
std::optional<PrintDestination> commandDestination(
    const CommandLine& line, const std::vector<std::optional<std::string>>& inputs);

}  // namespace galopex

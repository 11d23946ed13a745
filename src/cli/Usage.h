#pragma once

#include <string>

namespace galopex {

std::string usageText();

// Exit statuses of galopex-cli.
constexpr int kExitOk = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

}  // namespace galopex

#pragma once

#include <string>

namespace galopex {

// The usage of every command.
std::string usageText();
// The usage of one command ("calculate", ...); the whole text for an unknown one.
std::string usageText(const std::string& command);

// Exit statuses of galopex-cli.
constexpr int kExitOk = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

}  // namespace galopex

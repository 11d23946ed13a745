#pragma once

#include <span>
#include <string>
#include <vector>

namespace galopex {

// One command of galopex-cli: its name, its lines of the usage text and what runs it. The one
// list of commands serves both the dispatch and the help.
struct CliCommand {
    using Run = int (*)(const std::vector<std::string>& args);
    const char* name;
    const char* usage;
    Run run;  // null in a build that cannot run the command (printing without Qt)
};

std::span<const CliCommand> cliCommands();
// The command called `name`, or null.
const CliCommand* findCliCommand(const std::string& name);

}  // namespace galopex

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/CommandRegistry.h"
#include "cli/Usage.h"
#include "core/ShortageMessages.h"
#include "files/TempFileRegistry.h"

namespace {

// --help anywhere among the options, before a "--", asks for the command's own usage.
bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& word : args) {
        if (word == "--") return false;
        if (word == "--help") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace galopex;
    // Ctrl+C or a kill during a long save must not leave its temporary file behind.
    removeTempFilesOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << usageText();
        return kExitUsage;
    }
    const std::string name = args.front();
    args.erase(args.begin());
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << usageText();
        return kExitOk;
    }
    const CliCommand* command = findCliCommand(name);
    if (command && asksForHelp(args)) {
        std::cout << usageText(name);
        return kExitOk;
    }
    if (command && command->run) {
        try {
            return command->run(args);
        } catch (const std::bad_alloc&) {
            // A save cut short leaves only its temporary file, which goes too.
            TempFileRegistry::removeAll();
            std::cerr << kNoMemoryToFinish << "\n";
            return kExitError;
        }
    }
    std::cerr << "Orden desconocida: " << name << "\n\n" << usageText();
    return kExitUsage;
}

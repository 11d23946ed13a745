#include <iostream>
#include <string>
#include <vector>

#include "cli/CalculateCommand.h"
#include "cli/Usage.h"

int main(int argc, char** argv) {
    using namespace galopex;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << usageText();
        return kExitUsage;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << usageText();
        return kExitOk;
    }
    if (command == "calculate") return runCalculateCommand(args);
    std::cerr << "Orden desconocida: " << command << "\n\n" << usageText();
    return kExitUsage;
}

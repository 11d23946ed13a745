#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestFiles.h"

namespace galopex::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs galopex-cli with the given argument text (already quoted), reports into a private
// program folder, and returns its exit status and both outputs. With `folder` the program runs
// in that folder; `launcher` (shell words such as "env VAR=x " or "setpriv ... ") goes before
// the program.
inline CliResult runCli(const std::string& arguments, const std::string& folder = {},
                        const std::string& launcher = {}) {
    static int counter = 0;
    TempFolder dir("cli_" + std::to_string(++counter));
    std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") + "XDG_DATA_HOME='" +
                          dir.path().string() + "' " + launcher + "'" GALOPEX_CLI_PATH "' " +
                          arguments + " >'" + (dir / "out").string() + "' 2>'" +
                          (dir / "err").string() + "'";
    int raw = std::system(command.c_str());
    CliResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = fileBytes(dir / "out");
    r.err = fileBytes(dir / "err");
    return r;
}

}  // namespace galopex::test

#pragma once

#include <sys/wait.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdlib>
#include <string>

#include "TestFiles.h"

namespace galopex::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// galopex-cli with its program folder (and so config_imp.txt) in `home`; `arguments` are
// shell words, and so is `environment`, given to env before the program.
inline CliRun runCli(const TempFolder& home, const std::string& arguments,
                     const std::string& environment = "") {
    const std::string command = "env -u XDG_RUNTIME_DIR " + environment + " XDG_DATA_HOME='" +
                                home.path().string() + "' '" GALOPEX_CLI_PATH "' " + arguments +
                                " >'" + (home / "out").string() + "' 2>'" +
                                (home / "err").string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileBytes(home / "out"),
            fileBytes(home / "err")};
}

// galopex-cli started in the background, for a test that signals it while it prints.
inline void startCli(QProcess& process, const TempFolder& home, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(home.path()));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GALOPEX_CLI_PATH), arguments);
    process.waitForStarted();
}

// A bet file of `count` bets, every one different from the one before.
inline void writeManyBets(const std::filesystem::path& path, int count) {
    std::ofstream out(path, std::ios::binary);
    for (int k = 0; k < count; ++k) {
        for (int p = 0; p < 6; ++p) {
            const int horse = (k / (p + 1) + p) % 20 + 1;
            out << (horse < 10 ? "0" : "") << horse;
        }
        out << "\r\n";
    }
}

}  // namespace galopex::test

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "CliRun.h"
#include "TestFiles.h"
#include "core/Session.h"
#include "files/AtomicFile.h"
#include "files/base/BaseWriter.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::runCli;

constexpr uid_t kNobody = 65534;
const std::string kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
const std::string kBase = std::string(GALOPEX_EXAMPLES_DIR) + "/modesta_con_filtros.xml";

struct stat statOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

// Files an ordinary user works on. The superuser writes whatever it likes, so the commands run
// as "nobody" in a folder that user owns.
class FileProtection : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0 || std::system((kAsNobody + "true").c_str()) != 0)
            GTEST_SKIP() << "needs the superuser to run commands as another user";
        // A checkout in a folder closed to others (a home folder) leaves nothing to run.
        const std::string reachable =
            kAsNobody + "test -x '" GALOPEX_CLI_PATH "' -a -r '" + kBase + "'";
        if (std::system(reachable.c_str()) != 0)
            GTEST_SKIP() << "galopex-cli or the examples cannot be reached by another user here";
        ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        fs::copy_file(test::fixture("analysis_bets.txt"), dir / "bets.txt");
    }
    // A file with `bytes`, its owner and mode.
    fs::path file(const std::string& name, uid_t owner, mode_t mode) {
        fs::path path = dir / name;
        { std::ofstream(path, std::ios::binary) << "viejo\r\n"; }
        EXPECT_EQ(::chown(path.c_str(), owner, owner), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        return path;
    }
    test::CliResult asNobody(const std::string& arguments) {
        return runCli(arguments, dir.path().string(), kAsNobody);
    }

    test::TempFolder dir{"protection"};
};

TEST_F(FileProtection, AFileTheUserCannotWriteIsRefusedAndKept) {
    struct Case {
        const char* name;
        uid_t owner;
        mode_t mode;
    };
    const Case cases[] = {{"read-only", kNobody, 0444}, {"another owner's", 0, 0644}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = file("ro.txt", c.owner, c.mode);
        const std::string commands[] = {
            "analysis bets.txt --report ro.txt",
            "calculate '" + kBase + "' --cycles 1 --output ro.txt",
        };
        for (const std::string& command : commands) {
            test::CliResult r = asNobody(command);
            EXPECT_EQ(r.status, 1) << command;
            EXPECT_NE(r.err.find("El fichero ro.txt está protegido contra escritura"),
                      std::string::npos)
                << r.err;
            EXPECT_EQ(fileBytes(target), "viejo\r\n");
            const struct stat st = statOf(target);
            EXPECT_EQ(st.st_uid, c.owner);
            EXPECT_EQ(st.st_mode & 07777, c.mode);
        }
        fs::remove(target);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "no leftovers";
    }
}

// Runs `body` in a child process that has become "nobody"; true when it returned true.
bool asOrdinaryUser(const std::function<bool()>& body) {
    pid_t child = ::fork();
    if (child == 0) {
        const bool dropped =
            ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(dropped && body() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The windows' saves go the same way: a read-only base, or one in a read-only folder, is kept.
TEST_F(FileProtection, ABaseSaveKeepsAReadOnlyFileOrFolder) {
    AppState state;
    Session session(state);
    const fs::path base = file("ro.xml", kNobody, 0444);
    EXPECT_TRUE(asOrdinaryUser([&] {
        std::string error;
        return !saveBase(session, base.string(), error) &&
               error == "El fichero " + base.string() + " está protegido contra escritura";
    }));
    EXPECT_EQ(fileBytes(base), "viejo\r\n");
    ASSERT_EQ(::chmod(base.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    EXPECT_TRUE(asOrdinaryUser([&] {
        std::string error;
        return !saveBase(session, base.string(), error) && error == "Permiso denegado";
    }));
    EXPECT_EQ(fileBytes(base), "viejo\r\n");
}

// Another user's file that this user may write keeps its owner: it is written in place.
TEST_F(FileProtection, AWritableFileOfAnotherOwnerKeepsItsOwner) {
    const fs::path target = file("shared.txt", 0, 0666);
    const ino_t inode = statOf(target).st_ino;
    test::CliResult r = asNobody("analysis bets.txt --report shared.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fileBytes(target), fileBytes(test::fixture("analysis_counts.txt")));
    EXPECT_EQ(statOf(target).st_uid, 0u);
    EXPECT_EQ(statOf(target).st_ino, inode);
}

// Hard links see the new content: the file is overwritten where it stands, once the new bytes
// are complete, whether it grows or shrinks.
TEST(HardLinks, AFileWithOtherLinksIsWrittenInPlace) {
    test::TempFolder dir("hard_links");
    const fs::path file = dir / "apuestas.txt";
    const fs::path link = dir / "enlace.txt";
    { std::ofstream(file) << "viejo contenido\r\n"; }
    fs::create_hard_link(file, link);
    const ino_t inode = statOf(file).st_ino;
    for (const std::string& bytes : {std::string(100000, 'x'), std::string("corto\r\n")}) {
        std::string error;
        ASSERT_TRUE(writeFileReplacing(file.string(), bytes, error)) << error;
        EXPECT_EQ(fileBytes(link), bytes);
        EXPECT_EQ(statOf(file).st_ino, inode);
        EXPECT_EQ(statOf(file).st_nlink, 2u);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2) << "no leftovers";
}

// Reports go to the data folder or nowhere: never silently to the current folder.
class DataFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(work);
        fs::copy_file(test::fixture("analysis_bets.txt"), work / "bets.txt");
    }
    test::CliResult run(const std::string& arguments, const std::string& environment) {
        return runCli(arguments, work.string(), "env " + environment + " ");
    }

    test::TempFolder dir{"data_folder"};
    fs::path work = dir / "work";
};

TEST_F(DataFolder, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
    { std::ofstream(dir / "not-a-folder") << "x"; }
    const std::string folder = (dir / "not-a-folder" / "galopex").string();
    const std::string commands[] = {
        "analysis bets.txt",
        "scrutiny bets.txt --winning 010203040506",
        "guarantees bets.txt --base '" + test::fixture("guarantees_base.xml") + "'",
    };
    for (const std::string& command : commands) {
        test::CliResult r = run(command, "XDG_DATA_HOME='" + (dir / "not-a-folder").string() + "'");
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("No se puede usar la carpeta " + folder), std::string::npos) << r.err;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(work), {}), 1)
        << "nothing in the current folder";
}

TEST_F(DataFolder, ARelativeXdgDataHomeIsIgnored) {
    test::CliResult r =
        run("analysis bets.txt", "XDG_DATA_HOME=rel HOME='" + (dir / "home").string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "home" / ".local" / "share" / "galopex" / "GALOPEX_ANALISIS.txt"));
    EXPECT_FALSE(fs::exists(work / "rel"));
}

// The system's errors reach the user in Spanish.
TEST_F(DataFolder, SystemErrorsAreInSpanish) {
    fs::create_symlink("loop2", work / "loop");
    fs::create_symlink("loop", work / "loop2");
    struct Case {
        const char* arguments;
        const char* error;
    };
    const Case cases[] = {
        {"analysis bets.txt --report loop", "(Demasiados enlaces simbólicos seguidos)"},
        {"analysis bets.txt --report bets.txt/x.txt", "Una parte de la ruta no es una carpeta)"},
        {"analysis loop", "(Demasiados enlaces simbólicos seguidos)"},
    };
    for (const Case& c : cases) {
        test::CliResult r = runCli(c.arguments, work.string());
        EXPECT_EQ(r.status, 1) << c.arguments;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace galopex

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TestFiles.h"
#include "files/AtomicFile.h"
#include "files/TempFileRegistry.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;

TEST(TempFile, ANameOfTheLongestLegalLengthCanBeSaved) {
    test::TempFolder dir("temp_name");
    fs::path path = dir / std::string(255, 'a');
    std::string error;
    ASSERT_TRUE(writeFileReplacing(path.string(), "nuevo", error)) << error;
    ASSERT_TRUE(writeFileReplacing(path.string(), "otra vez", error)) << error;
    EXPECT_EQ(test::fileBytes(path), "otra vez");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
    EXPECT_EQ(TempFileRegistry::count(), 0);
}

TEST(TempFile, AFailedSaveLeavesNothingNoted) {
    std::string error;
    EXPECT_FALSE(writeFileReplacing("/nonexistent-folder/x.txt", "x", error));
    EXPECT_EQ(TempFileRegistry::count(), 0);
}

// A child process notes a file and is then ended by the signal: the file must be gone and the
// child must have died of that very signal.
TEST(TempFile, ASignalRemovesTheNotedFilesAndStillEndsTheProcess) {
    test::TempFolder dir("temp_signal");
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                       SIGVTALRM, SIGPROF, SIGABRT}) {
        fs::path path = dir / (".galopex-" + std::to_string(signal));
        { std::ofstream(path) << "a medio escribir"; }
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit noCore{0, 0};  // the signals that dump core must not leave one here
            ::setrlimit(RLIMIT_CORE, &noCore);
            removeTempFilesOnSignals();
            TempFileRegistry::add(path.c_str());
            ::raise(signal);
            ::_exit(0);  // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_FALSE(fs::exists(path)) << signal;
    }
}

// Runs `body` in a child process with the program's signal handling and returns its exit status
// (-1 when a signal ended it).
int inChild(const std::function<bool()>& body) {
    pid_t child = ::fork();
    if (child == 0) {
        removeTempFilesOnSignals();
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Beyond the file-size limit, or into a pipe nobody reads, the save fails with a message instead
// of the process dying silently, and leaves no temporary file.
TEST(TempFile, ASizeLimitOrAClosedPipeIsAnErrorTheUserReads) {
    test::TempFolder dir("temp_limits");
    const std::string big(100000, 'x');
    int status = inChild([&] {
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string error;
        return !writeFileReplacing((dir / "grande.txt").string(), big, error) &&
               error == "fichero demasiado grande";
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 0);
    status = inChild([&] {
        int ends[2];
        if (::pipe(ends) != 0) return false;
        ::close(ends[0]);
        std::string error;
        return !writeFileReplacing("/dev/fd/" + std::to_string(ends[1]), big, error) &&
               error == "tubería cerrada";
    });
    EXPECT_EQ(status, 0);
}

// Temporary names carry the process id; a save clears its folder of the leftovers of processes
// that no longer exist and leaves those of running ones.
TEST(TempFile, ASaveRemovesTheLeftoversOfEndedProcessesOnly) {
    test::TempFolder dir("temp_leftovers");
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const fs::path leftover = dir / (".galopex-" + std::to_string(ended) + "-abc123");
    const fs::path running = dir / (".galopex-" + std::to_string(::getppid()) + "-abc123");
    const fs::path other = dir / ".galopex-notes";
    for (const fs::path& path : {leftover, running, other}) std::ofstream(path) << "x";

    std::string seen;
    std::string error;
    ASSERT_TRUE(writeFileReplacing((dir / "apuestas.txt").string(),
                                   [&](int fd) {
                                       for (const auto& entry : fs::directory_iterator(dir.path()))
                                           if (entry.path().filename().string().starts_with(
                                                   ".galopex-" + std::to_string(::getpid()) + "-"))
                                               seen = entry.path().filename().string();
                                       return writeAll(fd, "x", 1);
                                   },
                                   error))
        << error;
    EXPECT_FALSE(seen.empty()) << "the temporary name carries the process id";
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
}

// A folder whose full path is longer than the system allows: a file in it, reached from the
// current folder, is created and then replaced like any other; through its full path it is
// refused with a clear message.
TEST(TempFile, AFileDeeperThanThePathLimitCanBeReplaced) {
    test::TempFolder dir("temp_deep");
    const int start = ::open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(start, 0);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    const std::string step(200, 'd');
    int depth = 0;
    for (; depth < 25; ++depth)
        if (::mkdir(step.c_str(), 0755) != 0 || ::chdir(step.c_str()) != 0) break;
    std::string error;
    const bool created = writeFileReplacing("informe.txt", "primero", error);
    const bool replaced = created && writeFileReplacing("informe.txt", "segundo", error);
    // Given whole, the same path is too long for the system: refused before anything is written.
    std::string full = dir.path().string();
    for (int k = 0; k < depth; ++k) full += "/" + step;
    std::string longError;
    const bool fullRefused = !writeFileReplacing(full + "/informe.txt", "tercero", longError);
    const std::string bytes = test::fileBytes("informe.txt");
    const auto entries = std::distance(fs::directory_iterator("."), {});
    ::unlink("informe.txt");
    for (int up = 0; up < depth; ++up) (void)(::chdir("..") == 0 && ::rmdir(step.c_str()) == 0);
    ASSERT_EQ(::fchdir(start), 0);
    ::close(start);
    ASSERT_EQ(depth, 25);
    EXPECT_TRUE(created) << error;
    EXPECT_TRUE(replaced) << error;
    EXPECT_TRUE(fullRefused);
    EXPECT_EQ(longError, "Nombre de fichero demasiado largo");
    EXPECT_EQ(bytes, "segundo");
    EXPECT_EQ(entries, 1);
}

TEST(TempFile, RemovingAllForgetsTheFilesAndKeepsTheOthers) {
    test::TempFolder dir("temp_registry");
    fs::path noted = dir / "noted";
    fs::path dropped = dir / "dropped";
    { std::ofstream(noted) << "x"; }
    { std::ofstream(dropped) << "x"; }
    TempFileRegistry::add(noted.c_str());
    TempFileRegistry::drop(TempFileRegistry::add(dropped.c_str()));
    EXPECT_EQ(TempFileRegistry::count(), 1);
    TempFileRegistry::removeAll();
    EXPECT_FALSE(fs::exists(noted));
    EXPECT_TRUE(fs::exists(dropped));
    EXPECT_EQ(TempFileRegistry::count(), 0);
}

}  // namespace
}  // namespace galopex

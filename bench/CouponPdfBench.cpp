// Coupons into one PDF file, in pages per second: the whole `galopex-cli coupons --pdf` command
// on 5,000 coupons, beside its bare counterpart (the same pages painted in this process, with
// glibc's default allocator thresholds and with the ones the printing programs set) and the
// 785 pages per second the command made before its allocator was tuned. On a busy machine the
// CPU-time rate (pages_per_cpu_s) is the one to compare; GALOPEX_PREVIOUS_CLI names an older
// galopex-cli to run beside this one under the same load.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/BetList.h"
#include "printing/painter/CouponPrintJob.h"
#include "printing/painter/PrintingMemory.h"

extern char** environ;

namespace galopex {
namespace {

namespace fs = std::filesystem;

constexpr int kCoupons = 5000;
constexpr double kPagesPerSecondBefore = 785;

fs::path benchFolder() {
    static const fs::path folder = [] {
        fs::path path =
            fs::temp_directory_path() / ("galopex_coupon_bench_" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

int horseOf(int k, int p) {
    return (k / (p + 1) + p) % 20 + 1;
}

fs::path betFile() {
    const fs::path path = benchFolder() / "bets.txt";
    std::ofstream out(path, std::ios::binary);
    for (int k = 0; k < kCoupons; ++k) {
        for (int p = 0; p < kPositions; ++p)
            out << (horseOf(k, p) < 10 ? "0" : "") << horseOf(k, p);
        out << "\r\n";
    }
    return path;
}

void reportPages(benchmark::State& state, double childCpuSeconds = 0) {
    state.counters["pages_per_s"] = benchmark::Counter(
        double(kCoupons) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["before_pages_per_s"] = kPagesPerSecondBefore;
    if (childCpuSeconds > 0)
        state.counters["pages_per_cpu_s"] =
            double(kCoupons) * double(state.iterations()) / childCpuSeconds;
}

double childrenCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void wholeCommand(benchmark::State& state, const std::string& cli) {
    const std::string bets = betFile().string();
    const std::string pdf = (benchFolder() / "command.pdf").string();
    std::vector<std::string> words = {cli, "coupons", bets, "--pdf", pdf};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const double cpuBefore = childrenCpuSeconds();
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
            ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("galopex-cli coupons failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    reportPages(state, childrenCpuSeconds() - cpuBefore);
}

// The pages alone, painted and written by this process.
void paintedHere(benchmark::State& state) {
    BetList bets;
    bets.allocate(kCoupons);
    for (int k = 1; k <= kCoupons; ++k)
        for (int p = 1; p <= kPositions; ++p) bets.at(k, p) = uint8_t(horseOf(k - 1, p - 1));
    CouponPrint print;
    print.bets = &bets;
    print.coupons = kCoupons;
    print.range = {1, kCoupons};
    print.style.baseName = "bets.txt";
    const PrintDestination destination =
        PrintDestination::pdfFile((benchFolder() / "painted.pdf").string());
    for (auto _ : state) {
        if (printCoupons(print, destination).sent != kCoupons) {
            state.SkipWithError("the coupons did not print");
            break;
        }
    }
    reportPages(state);
}

void paintedWithDefaultAllocator(benchmark::State& state) {
    paintedHere(state);
}

void paintedWithKeptMemory(benchmark::State& state) {
    keepPrintingMemory();
    paintedHere(state);
}

BENCHMARK_CAPTURE(wholeCommand, galopex_cli, std::string(GALOPEX_CLI))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
// Registered in this order: the default thresholds run before the printing ones are set.
BENCHMARK(paintedWithDefaultAllocator)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(paintedWithKeptMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace galopex

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QByteArray previous = qgetenv("GALOPEX_PREVIOUS_CLI");
    if (!previous.isEmpty())
        benchmark::RegisterBenchmark("wholeCommand/previous_cli", galopex::wholeCommand,
                                     previous.toStdString())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(galopex::benchFolder(), ignored);
    return 0;
}

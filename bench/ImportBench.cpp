#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CpuClock.h"
#include "checking/AnalysisReport.h"
#include "checking/ListToCheck.h"
#include "checking/PairCounts.h"
#include "checking/PrizeSummary.h"
#include "checking/PrizesReport.h"
#include "checking/ScrutinyResult.h"
#include "core/AppState.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "core/SilentNotifier.h"
#include "files/bets/AsciiBetImport.h"
#include "files/bets/BetLines.h"
#include "files/reports/ReportFile.h"

namespace galopex {
namespace {

// Varied horses, so that the reading does not run on one repeated line.
void fillBet(uint32_t& seed, uint8_t* bet) {
    for (int p = 0; p < kPositions; ++p) {
        seed = seed * 1664525u + 1013904223u;
        bet[p] = static_cast<uint8_t>(seed >> 24) % kHorses + 1;
    }
}

// A file of `bets` bet lines, written once per run into the temp folder.
class BetFile {
  public:
    BetFile(int32_t bets, const std::string& name)
        : path_((std::filesystem::temp_directory_path() /
                 ("galopex-bench-" + std::to_string(::getpid()) + "-" + name + ".txt"))
                    .string()) {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        uint32_t seed = 1;
        BetList chunk;
        const int32_t rows = 1 << 20;
        chunk.allocate(rows);
        for (int32_t written = 0; written < bets; written += rows) {
            const int32_t now = std::min(rows, bets - written);
            for (int32_t k = 1; k <= now; ++k) fillBet(seed, chunk.row(k));
            std::string text = betLinesText(chunk, now);
            std::fwrite(text.data(), 1, text.size(), file);
        }
        std::fclose(file);
    }
    ~BetFile() { std::filesystem::remove(path_); }
    BetFile(const BetFile&) = delete;
    BetFile& operator=(const BetFile&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The largest file the import takes, and the five million bets of a scrutiny or an analysis.
const BetFile* largestFile = nullptr;
const BetFile* fiveMillionFile = nullptr;

void importLargestFile(benchmark::State& run) {
    AppState state;
    Session session(state);
    Progress progress;
    SilentNotifier notifier;
    for (auto _ : run) {
        benchmark::DoNotOptimize(
            importAsciiBets(session, largestFile->path(), "bench.txt", progress, notifier));
    }
    run.counters["bets"] = state.importedCount;
    run.SetBytesProcessed(run.iterations() *
                          static_cast<int64_t>(std::filesystem::file_size(largestFile->path())));
}
BENCHMARK(importLargestFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// What any reader of the file must do: read it in 4 MB blocks and take the six two-digit
// fields of each 14-byte line into a list, counting the horses at each position, up to the
// list's room (the import's limit).
int64_t readPlainly(const std::string& path) {
    // A list of its own each time, made as the import makes its own.
    BetList bets;
    bets.allocate(kMaxImportedBets);
    const int fd = ::open(path.c_str(), O_RDONLY);
    // Whole lines per block: a regular file fills every read but the last.
    std::vector<char> block((size_t{4} << 20) / 14 * 14);
    std::array<std::array<int32_t, kPositions>, kHorses + 1> counts{};
    size_t rows = 0;
    ssize_t n = 0;
    const size_t room = kMaxImportedBets;
    while (rows < room && (n = ::read(fd, block.data(), block.size())) > 0) {
        for (ssize_t at = 0; at + 14 <= n && rows < room; at += 14) {
            uint8_t* bet = bets.row(static_cast<int64_t>(rows) + 1);
            for (int p = 0; p < kPositions; ++p) {
                const char* field = block.data() + at + 2 * p;
                bet[p] = static_cast<uint8_t>((field[0] - '0') * 10 + (field[1] - '0'));
                ++counts[bet[p]][static_cast<size_t>(p)];
            }
            ++rows;
        }
    }
    ::close(fd);
    benchmark::DoNotOptimize(counts.data());
    return static_cast<int64_t>(rows);
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// CPU seconds of the whole process: the reading is one thread, and on a machine shared with
// other work the wall time says little.
double cpuSeconds() {
    return cpuSecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

struct Timing {
    double wall = 1e9;
    double cpu = 1e9;
    void keepBest(const std::function<void()>& work) {
        const double cpuStart = cpuSeconds();
        wall = std::min(wall, secondsOf(work));
        cpu = std::min(cpu, cpuSeconds() - cpuStart);
    }
};

// A whole path beside the plain reader of the same file, side by side in each iteration; the
// best of each kept, in wall and CPU time. `work` returns the bets it read.
void besidePlainReader(benchmark::State& run, const BetFile& file,
                       const std::function<int32_t()>& work) {
    Timing whole, plain;
    int64_t rows = 0;
    for (auto _ : run) {
        int32_t read = 0;
        plain.keepBest([&] { rows = readPlainly(file.path()); });
        const double before = whole.wall;
        whole.keepBest([&] { read = work(); });
        if (rows != read)
            run.SkipWithError(
                ("not the same bets: " + std::to_string(rows) + " and " + std::to_string(read))
                    .c_str());
        run.SetIterationTime(std::min(before, whole.wall));
    }
    run.counters["bets"] = static_cast<double>(rows);
    run.counters["best_s"] = whole.wall;
    run.counters["plain_best_s"] = plain.wall;
    run.counters["x_plain"] = whole.wall / plain.wall;
    run.counters["cpu_s"] = whole.cpu;
    run.counters["plain_cpu_s"] = plain.cpu;
    run.counters["x_plain_cpu"] = whole.cpu / plain.cpu;
}

void importBesidePlainReader(benchmark::State& run) {
    AppState state;
    Session session(state);
    Progress progress;
    SilentNotifier notifier;
    besidePlainReader(run, *largestFile, [&] {
        importAsciiBets(session, largestFile->path(), "bench.txt", progress, notifier);
        return state.importedCount;
    });
}
BENCHMARK(importBesidePlainReader)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A report written where the bench writes its files, replaced by each iteration.
std::string reportIn(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("galopex-bench-" + std::to_string(::getpid()) + "-" + name + ".txt"))
        .string();
}

// A bet file imported as the list to check, as the scrutiny and analysis commands begin.
struct CheckedList {
    AppState state;
    Session session{state};
    int32_t count = 0;
    explicit CheckedList(const std::string& path) {
        Progress progress;
        SilentNotifier notifier;
        count = importListToCheck(session, path, progress, notifier);
    }
};

// What `galopex-cli scrutiny` does with a file: the import, the categories, the summary and
// the prizes report.
void scrutinyBesidePlainReader(benchmark::State& run) {
    const std::string report = reportIn("premios");
    besidePlainReader(run, *fiveMillionFile, [&] {
        CheckedList list(fiveMillionFile->path());
        AppState& state = list.state;
        const int32_t count = list.count;
        SilentNotifier notifier;
        state.winningColumn = {0, 1, 2, 3, 4, 5, 6};
        ScrutinyResult result = scrutinise(state.finalBets, count, state.winningColumn);
        benchmark::DoNotOptimize(prizeSummaryLines(result.betCount(), result.counts));
        writeReport(report, prizesReportText(result), notifier);
        return result.betCount();
    });
    std::filesystem::remove(report);
}
BENCHMARK(scrutinyBesidePlainReader)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// What `galopex-cli analysis` does with a file: the import, the pairs, the table and its report.
void analysisBesidePlainReader(benchmark::State& run) {
    const std::string report = reportIn("analisis");
    besidePlainReader(run, *fiveMillionFile, [&] {
        CheckedList list(fiveMillionFile->path());
        const AppState& state = list.state;
        const int32_t count = list.count;
        SilentNotifier notifier;
        benchmark::DoNotOptimize(PairCounts(state.finalBets, count).lines());
        AnalysisTable table(PositionCounts(state.horseTables.occurrences, count), ",");
        writeReport(report, analysisReportText(table), notifier);
        return table.counts().betCount();
    });
    std::filesystem::remove(report);
}
BENCHMARK(analysisBesidePlainReader)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The same file through a FIFO: a pipe has no length, so the list grows as lines come.
void importLargestPipe(benchmark::State& run) {
    std::string fifo = largestFile->path() + ".fifo";
    ::mkfifo(fifo.c_str(), 0600);
    AppState state;
    Session model(state);
    Progress progress;
    SilentNotifier notifier;
    for (auto _ : run) {
        std::thread feeder([&] {
            std::FILE* in = std::fopen(largestFile->path().c_str(), "rb");
            std::FILE* out = std::fopen(fifo.c_str(), "wb");
            std::vector<char> block(1 << 20);
            while (size_t n = std::fread(block.data(), 1, block.size(), in))
                if (std::fwrite(block.data(), 1, n, out) != n) break;
            std::fclose(out);
            std::fclose(in);
        });
        benchmark::DoNotOptimize(importAsciiBets(model, fifo, "bench.txt", progress, notifier));
        feeder.join();
    }
    std::filesystem::remove(fifo);
    run.counters["bets"] = state.importedCount;
}
BENCHMARK(importLargestPipe)->Unit(benchmark::kMillisecond)->UseRealTime();

void writeMillionLines(benchmark::State& run) {
    const int32_t count = 1 << 20;
    BetList list;
    list.allocate(count);
    uint32_t seed = 7;
    for (int32_t k = 1; k <= count; ++k) fillBet(seed, list.row(k));
    for (auto _ : run) benchmark::DoNotOptimize(betLinesText(list, count));
    run.SetItemsProcessed(run.iterations() * count);
}
BENCHMARK(writeMillionLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galopex

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    galopex::BetFile largest(galopex::kMaxImportedBets, "largest");
    galopex::BetFile fiveMillion(5000000, "five-million");
    galopex::largestFile = &largest;
    galopex::fiveMillionFile = &fiveMillion;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/AppState.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "core/SilentNotifier.h"
#include "files/bets/AsciiBetImport.h"
#include "files/bets/BetLines.h"

namespace galopex {
namespace {

// Varied horses, so that the reading does not run on one repeated line.
void fillBet(uint32_t& seed, uint8_t* bet) {
    for (int p = 0; p < kPositions; ++p) {
        seed = seed * 1664525u + 1013904223u;
        bet[p] = static_cast<uint8_t>(seed >> 24) % kHorses + 1;
    }
}

// The largest file the import takes, written once per run into the temp folder.
class LargestFile {
  public:
    LargestFile()
        : path_((std::filesystem::temp_directory_path() /
                 ("galopex-bench-" + std::to_string(::getpid()) + ".txt"))
                    .string()) {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        uint32_t seed = 1;
        BetList chunk;
        const int32_t rows = 1 << 20;
        chunk.allocate(rows);
        for (int32_t written = 0; written < kMaxImportedBets; written += rows) {
            for (int32_t k = 1; k <= rows; ++k) fillBet(seed, chunk.row(k));
            std::string text = betLinesText(chunk, rows);
            std::fwrite(text.data(), 1, text.size(), file);
        }
        std::fclose(file);
    }
    ~LargestFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

const LargestFile* largestFile = nullptr;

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

// The import beside the plain reader, side by side in each iteration; the best of each kept.
void importBesidePlainReader(benchmark::State& run) {
    AppState state;
    Session session(state);
    Progress progress;
    SilentNotifier notifier;
    double best = 1e9, bestPlain = 1e9;
    for (auto _ : run) {
        int64_t rows = 0;
        bestPlain =
            std::min(bestPlain, secondsOf([&] { rows = readPlainly(largestFile->path()); }));
        const double whole = secondsOf([&] {
            importAsciiBets(session, largestFile->path(), "bench.txt", progress, notifier);
        });
        if (rows != state.importedCount)
            run.SkipWithError(("not the same bets: " + std::to_string(rows) + " and " +
                               std::to_string(state.importedCount))
                                  .c_str());
        best = std::min(best, whole);
        run.SetIterationTime(whole);
    }
    run.counters["best_s"] = best;
    run.counters["plain_best_s"] = bestPlain;
    run.counters["x_plain"] = best / bestPlain;
}
BENCHMARK(importBesidePlainReader)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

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
    galopex::LargestFile file;
    galopex::largestFile = &file;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

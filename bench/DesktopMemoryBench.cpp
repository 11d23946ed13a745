// Resident memory of the desktop program after "&CALCULAR" of the select-all forecast "Al
// directo" at 100 % (60,800,000 final bets): the real main window, driven through its buttons
// as a user would, run under a display (xvfb-run) or the offscreen platform. Figures are read
// from /proc and printed beside those of a bare program that only fills the same final list,
// six bytes a bet, never asserted.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

#include "CpuClock.h"
#include "SelectAllBets.h"
#include "core/AppState.h"
#include "core/BetList.h"
#include "ui/files/GenericFileChooser.h"
#include "ui/main/MainWindow.h"
#include "ui/messages/DesktopDocumentOpener.h"
#include "ui/messages/QtMessageBoxes.h"

namespace galopex {
namespace {

// A field of /proc/self/status ("VmRSS:", "VmHWM:"), in MB.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

// CPU seconds of the whole process, every thread: the calculation runs on the window's worker.
double cpuSeconds() {
    return cpuSecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

// What the bare program measured: its time and its resident memory, idle and at the peak.
struct BareFigures {
    double seconds = 0;
    double cpuSeconds = 0;
    double idleMegabytes = 0;
    double peakMegabytes = 0;
};

// The bare counterpart, in a child process of its own so that its peak is its own: the final
// list of the select-all "Al directo" (every bet whose race-5 winner and colocado differ) filled
// in development order into six bytes a bet.
BareFigures bareSelectAll() {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuSeconds();
        BetList list;
        list.allocate(kSelectAllFinalBets);
        int64_t row = 0;
        forEachSelectAllBet([&](const uint8_t* bet) { list.setRow(++row, bet); });
        BareFigures figures;
        figures.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        figures.cpuSeconds = cpuSeconds() - cpuStart;
        benchmark::DoNotOptimize(list.row(row));
        figures.idleMegabytes = statusMegabytes("VmRSS:");
        figures.peakMegabytes = statusMegabytes("VmHWM:");
        const bool written = ::write(pipe[1], &figures, sizeof figures) == sizeof figures;
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    BareFigures figures;
    if (child < 0 || ::read(pipe[0], &figures, sizeof figures) != sizeof figures) figures = {};
    ::close(pipe[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return figures;
}

void press(QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button == nullptr) qFatal("no control %s", name);
    button->click();
}

void selectAllCalculated(benchmark::State& run) {
    const BareFigures bare = bareSelectAll();
    for (auto _ : run) {
        AppState state;
        QtMessageBoxes boxes;
        GenericFileChooser chooser(boxes);
        DesktopDocumentOpener opener;
        MainWindow window(state, boxes, chooser, opener);
        window.show();
        QApplication::processEvents();
        run.counters["before_MB"] = statusMegabytes("VmRSS:");
        press(window, "imgALLCarreras");
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuSeconds();
        press(window, "cmdReducir");
        while (window.calculating()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        run.counters["calculate_s"] = static_cast<double>(timer.elapsed()) / 1000.0;
        run.counters["calculate_cpu_s"] = cpuSeconds() - cpuStart;
        // Idle a moment, as the user would before the next window.
        timer.restart();
        while (timer.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
        auto* count = window.findChild<QLabel*>(QStringLiteral("lblApuestasReduccion"));
        run.counters["final_bets"] = count != nullptr ? count->text().remove('.').toDouble() : -1;
        const double idle = statusMegabytes("VmRSS:");
        const double peak = statusMegabytes("VmHWM:");
        const double calculate = run.counters["calculate_s"];
        // The window's own memory before the calculation, added to the bare list: what a
        // program keeping only the final list would hold.
        const double before = run.counters["before_MB"];
        run.counters["idle_rss_MB"] = idle;
        run.counters["peak_MB"] = peak;
        run.counters["six_bytes_a_bet_MB"] = 6.0 * (kSelectAllFinalBets + 1) / (1024.0 * 1024.0);
        run.counters["bare_s"] = bare.seconds;
        run.counters["bare_idle_MB"] = bare.idleMegabytes;
        run.counters["bare_peak_MB"] = bare.peakMegabytes;
        run.counters["bare_cpu_s"] = bare.cpuSeconds;
        run.counters["x_bare_s"] = calculate / bare.seconds;
        run.counters["x_bare_cpu"] = run.counters["calculate_cpu_s"] / bare.cpuSeconds;
        run.counters["x_bare_idle"] = idle / (before + bare.idleMegabytes);
        run.counters["x_bare_peak"] = peak / (before + bare.peakMegabytes);
    }
}
BENCHMARK(selectAllCalculated)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace galopex

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

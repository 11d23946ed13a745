// Resident memory of the desktop program after "&CALCULAR" of the select-all forecast "Al
// directo" at 100 % (60,800,000 final bets): the real main window, driven through its buttons
// as a user would, run under a display (xvfb-run) or the offscreen platform. Figures are read
// from /proc and printed, never asserted.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <fstream>
#include <string>

#include "core/AppState.h"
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

void press(QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button == nullptr) qFatal("no control %s", name);
    button->click();
}

void selectAllCalculated(benchmark::State& run) {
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
        press(window, "cmdReducir");
        while (window.calculating()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        run.counters["calculate_s"] = static_cast<double>(timer.elapsed()) / 1000.0;
        // Idle a moment, as the user would before the next window.
        timer.restart();
        while (timer.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
        auto* count = window.findChild<QLabel*>(QStringLiteral("lblApuestasReduccion"));
        run.counters["final_bets"] = count != nullptr ? count->text().remove('.').toDouble() : -1;
        run.counters["idle_rss_MB"] = statusMegabytes("VmRSS:");
        run.counters["peak_MB"] = statusMegabytes("VmHWM:");
        run.counters["six_bytes_a_bet_MB"] = 6.0 * 60'800'001 / (1024.0 * 1024.0);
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

#include "cli/PrintingApplication.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>

#include "printing/painter/PrintingMemory.h"
#include "printing/painter/QtChatterSilenced.h"

namespace galopex {

namespace {

int argumentCount = 1;
char programName[] = "galopex-cli";
char* arguments[] = {programName, nullptr};

bool hasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

PrintingApplication::PrintingApplication() {
    keepPrintingMemory();
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && !hasDisplay())
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    silenceQtChatter();
    application_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
    // Prices follow the user's locale, as in the window.
    std::setlocale(LC_ALL, "");
}

PrintingApplication::~PrintingApplication() = default;

}  // namespace galopex

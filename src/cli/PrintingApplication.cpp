#include "cli/PrintingApplication.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>
#include <string>

#include "printing/painter/PrintingMemory.h"
#include "printing/painter/QtChatterSilenced.h"

namespace galopex {

namespace {

int argumentCount = 1;
char programName[] = "galopex-cli";
char* arguments[] = {programName, nullptr};

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The desktop's display when there is one, and painting off screen, which is all printing
// needs, when there is none or the one named cannot be reached (an empty or stale DISPLAY in a
// script or a remote session): Qt tries the list in order.
std::string platforms() {
    std::string list;
    if (isSet("WAYLAND_DISPLAY")) list += "wayland;";
    if (isSet("DISPLAY")) list += "xcb;";
    return list + "offscreen";
}

}  // namespace

PrintingApplication::PrintingApplication() {
    keepPrintingMemory();
    if (!isSet("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", platforms().c_str(), 1);
    silenceQtChatter();
    application_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
    // Prices follow the user's locale, as in the window.
    std::setlocale(LC_ALL, "");
}

PrintingApplication::~PrintingApplication() = default;

}  // namespace galopex

#include "printing/painter/QtChatterSilenced.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace galopex {

namespace {

// Only a fatal message is printed: Qt ends the process after it, and the user must see why.
void keepOnlyFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

void silenceQtChatter() {
    qInstallMessageHandler(keepOnlyFatal);
}

}  // namespace galopex

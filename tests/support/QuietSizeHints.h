#pragma once

#include <QString>
#include <QtGlobal>

namespace galopex {

// The offscreen platform warns each time a window's minimum size follows its layout; the
// tests install this to keep their output to what matters.
inline void quietSizeHints() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.contains(QLatin1String("propagateSizeHints"))) return;
            previous(type, context, text);
        });
}

}  // namespace galopex

#pragma once

#include <QString>
#include <QtGlobal>

namespace galopex {

// The offscreen platform warns each time a window's minimum size follows its layout; the
// tests install this to keep their output to what matters. Installed once however often it is
// called: a second install would hand the filter itself over as the handler it passes on to.
inline void quietSizeHints() {
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1String("propagateSizeHints"))) previous(type, context, text);
        });
}

}  // namespace galopex

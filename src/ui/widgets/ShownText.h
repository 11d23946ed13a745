#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace galopex {

// Engine texts are UTF-8.
inline QString shownText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The engine writes multi-line boxes with CR LF line ends, as the reports are written; the
// text widgets want plain line feeds, which is also what a copy should carry on this desktop.
inline QString shownLines(std::string_view utf8) {
    return shownText(utf8).remove(QLatin1Char('\r'));
}

}  // namespace galopex

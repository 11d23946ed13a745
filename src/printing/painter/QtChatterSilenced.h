#pragma once

namespace galopex {

// Keeps Qt's own debug notes, warnings and non-fatal errors ("QStandardPaths: XDG_RUNTIME_DIR
// not set", "QPainter::begin(): Returned false") off the user's terminal: the program tells the
// user what went wrong in its own words. Call before the Qt application is made.
void silenceQtChatter();

}  // namespace galopex

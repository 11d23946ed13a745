/*
 * Loads a base for a command, first switching the base source when fromFile is set, and copies the
 * loader's message to standard error.
 */
#include "cli/CommandBase.h"

#include <iostream>

#include "cli/CommandLine.h"
#include "core/Session.h"
#include "files/base/BaseReader.h"

namespace galopex {

bool loadCommandBase(Session& session, const std::string& path, bool fromFile, Notifier& notifier) {
    if (fromFile) session.switchBaseSource(1, notifier);
    BaseLoadResult loaded = loadBase(session, path, displayName(path));
    if (!loaded.message.empty()) std::cerr << loaded.message << '\n';
    // A message alone does not fail the command; only an unreadable file does.
    return !loaded.fileUnreadable;
}

}  // namespace galopex

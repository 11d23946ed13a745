#pragma once

#include <string>

namespace galopex {

class Session;
class Notifier;

// Loads a base for a command as "Abrir una BASE" does; with `fromFile` the base source is
// switched to "Base desde fichero" first, so the forecast part of the file is skipped.
// The load report goes to standard error. Returns false when the file could not be read
// or parsed at all.
bool loadCommandBase(Session& session, const std::string& path, bool fromFile, Notifier& notifier);

}  // namespace galopex

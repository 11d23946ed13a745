#include "cli/CommandBase.h"

#include <iostream>

#include "cli/CommandLine.h"
#include "core/MainWindowModel.h"
#include "files/BaseReader.h"

namespace galopex {

bool loadCommandBase(MainWindowModel& model, const std::string& path, bool fromFile,
                     Notifier& notifier) {
    if (fromFile) model.switchBaseSource(1, notifier);
    BaseLoadResult loaded = loadBase(model, path, displayName(path));
    if (!loaded.message.empty()) std::cerr << loaded.message << '\n';
    return !loaded.fileUnreadable;
}

}  // namespace galopex

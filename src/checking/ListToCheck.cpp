#include "checking/ListToCheck.h"

#include <filesystem>

#include "core/MainWindowModel.h"
#include "core/Notifier.h"
#include "core/Progress.h"
#include "files/AsciiBetImport.h"

namespace galopex {

int32_t importListToCheck(MainWindowModel& model, const std::string& path, Notifier& notifier) {
    Progress progress;
    std::string displayName = std::filesystem::path(path).filename().string();
    // A failed import has already told the user why.
    if (!importAsciiBets(model, path, displayName, progress, notifier)) return 0;
    if (model.reductionShown == 0) {
        notifier.error("ERROR: No hay apuestas generadas.");
        return 0;
    }
    model.state().finalCount = model.reductionShown;
    return model.state().finalCount;
}

}  // namespace galopex

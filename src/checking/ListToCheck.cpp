/*
 * Loads an ASCII bet file into the session as the list to check. It sets finalCount from the bets
 * the import leaves shown and returns that number. The shorter overload supplies a local Progress.
 */
#include "checking/ListToCheck.h"

#include <filesystem>

#include "core/FinalListCheck.h"
#include "core/Notifier.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/bets/AsciiBetImport.h"

namespace galopex {

int32_t importListToCheck(Session& session, const std::string& path, Notifier& notifier) {
    Progress progress;
    return importListToCheck(session, path, progress, notifier);
}

int32_t importListToCheck(Session& session, const std::string& path, Progress& progress,
                          Notifier& notifier) {
    std::string displayName = std::filesystem::path(path).filename().string();
    // A failed import has already told the user why.
    if (!importAsciiBets(session, path, displayName, progress, notifier)) return 0;
    // An import that succeeds but holds no bet still returns 0, so callers can treat 0 as failure.
    // In that case finalCount keeps its previous value.
    if (session.reductionShown == 0) {
        notifier.error(kNoBetsGeneratedMessage);
        return 0;
    }
    session.state().finalCount = session.reductionShown;
    return session.state().finalCount;
}

}  // namespace galopex

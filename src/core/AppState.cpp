#include "core/AppState.h"

namespace galopex {

namespace {
template <typename Vector>
void freeVector(Vector& v) {
    Vector().swap(v);
}
}  // namespace

void AppState::releaseLists() {
    releaseWorkingLists();
    finalBets.release();
}

void AppState::releaseWorkingLists() {
    bets.release();
    freeVector(passFlags);
    freeVector(scanOrder);
    conditionedBets.release();
    importedBets.release();
    importedIndices.release();
    freeVector(coverTable);
    freeVector(savedCoverTable);
}

}  // namespace galopex

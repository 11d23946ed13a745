#include "core/AppState.h"

namespace galopex {

namespace {
template <typename T>
void freeVector(std::vector<T>& v) {
    std::vector<T>().swap(v);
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

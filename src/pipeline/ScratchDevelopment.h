#pragma once

#include "core/Development.h"

namespace galopex {

class Session;

// What a calculation from scratch knows before it develops a bet: the horses it develops (the
// colocado count shown as 1 when the colocado is not reduced), the development size in
// totalDev and the reduction count, and the horse occurrences and index tables they imply.
HorseSelection startScratchDevelopment(Session& session);

}  // namespace galopex

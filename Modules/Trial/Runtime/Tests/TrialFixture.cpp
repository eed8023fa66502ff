/*
 * Supplies the one-frame routine, which ends on resuming from a single NextFrame.
 */
#include "Modules/Trial/Runtime/Tests/TrialFixture.h"

#include "Platform/Routines/NextFrame.h"

namespace Tamsel::Brovan::Trial::Tests {

Routine OneFrame() { co_await Platform::Routines::NextFrame{}; }

} // namespace Tamsel::Brovan::Trial::Tests

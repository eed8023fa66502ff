/*
 * Starts a routine that waits secondsToWait and then completes the step, so DoStart itself returns
 * without completing it.
 */
#include "Core/Game/Kernel/TaskWait.h"

#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitForSeconds.h"

namespace Tamsel::Core {

void TaskWait::DoStart() { Platform::Routines::StartRoutine(*this, Wait()); }

Platform::Routines::Routine TaskWait::Wait() {
    co_await Platform::Routines::WaitForSeconds(secondsToWait);
    Complete();
}

} // namespace Tamsel::Core

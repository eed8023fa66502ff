/*
 * Runs the cached work until first completion; Reset leaves alreadyCompleted alone, so restarts
 * complete immediately.
 */
#include "Core/Game/Tasks/TaskCacheable.h"

namespace Tamsel::Core {

void TaskCacheable::DoStart() {
    if (alreadyCompleted)
        Task::DoStart();
    else
        DoStartCache();
}

void TaskCacheable::Complete() {
    alreadyCompleted = true;
    Task::Complete();
}

} // namespace Tamsel::Core

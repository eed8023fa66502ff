#pragma once

#include "Core/Game/Kernel/Restart/RestartManagerTask.h"

namespace Tamsel::Core {

// Restarts the game: the restart manager's restart steps start (again).
class TaskRestart : public RestartManagerTask {
protected:
    void DoStart() override;
};

} // namespace Tamsel::Core

#pragma once

#include "Core/Game/Kernel/Restart/RestartManagerTask.h"

namespace Tamsel::Core {

// Turns the restart manager's inactivity watch on, counting the idle time from now.
class TaskEnableInactivityCheck : public RestartManagerTask {
protected:
    void DoStart() override;
};

} // namespace Tamsel::Core

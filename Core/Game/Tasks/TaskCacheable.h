#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Core {

// A step whose work runs once per process: once it has completed, later starts complete it at once.
class TaskCacheable : public Task {
public:
    bool alreadyCompleted = false;

    void Complete() override;

protected:
    void DoStart() override;
    // The work, run while the step has not completed in this process; the base does nothing.
    virtual void DoStartCache() {}
};

} // namespace Tamsel::Core

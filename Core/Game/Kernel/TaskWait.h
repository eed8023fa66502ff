#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Core {

// Completes after a number of seconds of game time.
class TaskWait : public Task {
public:
    float secondsToWait = 0.0f;

    static void DescribeFields(Platform::Fields::Fields<TaskWait>& f) {
        Task::DescribeFields(f);
        f("secondsToWait", &TaskWait::secondsToWait).Min(0);
    }

protected:
    void DoStart() override;

private:
    Platform::Routines::Routine Wait();
};

} // namespace Tamsel::Core

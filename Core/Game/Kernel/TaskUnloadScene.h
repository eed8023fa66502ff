#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Routines/Routine.h"

#include <string>

namespace Tamsel::Core {

// Unloads a loaded scene (over a frame) and completes, leaving a memory clean-up to run at the end of the
// frame; completes at once when no scene of that name is loaded.
class TaskUnloadScene : public Task {
public:
    std::string sceneName;

    static void DescribeFields(Platform::Fields::Fields<TaskUnloadScene>& f) {
        Task::DescribeFields(f);
        f("sceneName", &TaskUnloadScene::sceneName).Required().NotEmpty();
    }

protected:
    void DoStart() override;

private:
    Platform::Routines::Routine Unload();
    Platform::Routines::Routine CleanUpMemory();
};

} // namespace Tamsel::Core

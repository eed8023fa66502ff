#pragma once

#include "Modules/TaskService/Runtime/Primary/ITaskService.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Kernel::Tasking {

// The routine runner: a scene component on which the routines of one user run. It holds nothing of its own;
// its routines end when it is destroyed.
class TaskService : public Platform::Engine::ClonableComponent<TaskService>, public ITaskService {
public:
    Platform::Routines::RoutineHandle StartTask(Platform::Routines::Routine task) override;
    Platform::Routines::Routine StartAndWait(Platform::Routines::Routine task) override;
    void StopTask(const Platform::Routines::RoutineHandle& task) override;
    void StopAllTasks() override;

private:
    static Platform::Routines::Routine RunToEnd(Platform::Engine::Ref<TaskService> runner,
                                                Platform::Routines::Routine task);
};

} // namespace Tamsel::Kernel::Tasking

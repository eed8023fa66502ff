#pragma once

#include "Core/Game/Tasks/ITaskManager.h"
#include "Core/Game/Tasks/Task.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"

#include <string>
#include <vector>

namespace Tamsel::Messaging {
class IMessageBus;
}

namespace Tamsel::Core {

// Starts a set of steps, each once all its dependencies have completed (polled every
// checkCompletedTaskInterval), announces the start of loading at once and its end once every boot step has
// completed; steps that are not boot steps keep running and do not hold it up. The steps are the active
// Task components under `taskContainer` (in hierarchy order) when there is one, else the authored `tasks`.
//
// A start resets every step before any dependency is checked, so a manager started again (without StopTasks)
// never starts a step early on a completion left from the run before. A manager that waits for its boot steps
// and sees no step progress for stallWarningSeconds logs, once per stall, which steps are still waiting and on
// what.
class TaskManager : public Platform::Engine::Component, public Platform::DI::IInjectable, public ITaskManager {
public:
    Messaging::IMessageBus* bus = nullptr;
    Platform::Engine::Ref<Platform::Engine::SceneObject> taskContainer;
    std::vector<Platform::Engine::Ref<Task>> tasks;
    // Seconds since the application started at the last StartTasks.
    float startTime = 0.0f;
    const TaskManagerSettings* settings = nullptr;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("taskContainer", &TaskManager::taskContainer);
        f("tasks", &TaskManager::tasks);
    }

    void Inject(Platform::DI::DiContainer& container) override;

    bool bootCompleted() const override { return _bootCompleted; }
    void StartTasks() override;
    void StopTasks() override;
    // Over the boot steps: the sum of their progress over the sum of their maximum; 0 before any progress.
    float GetBootProgress() const override;

    // "Login (running); Session (waiting for Login, Consent)": the steps not completed and what holds them.
    std::string DescribeWaitingSteps() const;

    // Ends once the manager has reported the end of loading, or has gone. Holds only the manager, never its
    // caller: the caller's scene may go while the wait runs.
    static Platform::Routines::Routine WaitForBoot(Platform::Engine::Ref<TaskManager> manager);

protected:
    virtual void OnBootTasksCompleted() {}

private:
    const TaskManagerSettings& Settings() const;
    float Now() const;
    Platform::Routines::Routine CheckBoot();
    bool AnyBootStepPending() const;
    void WatchForStall();

    bool _bootCompleted = false;
    Platform::Routines::RoutineHandle bootCheck;
    // The stall watch: the progress last seen, when it changed, and whether this stall has been reported.
    double lastProgress = -1.0;
    float lastProgressTime = 0.0f;
    bool stallReported = false;
};

} // namespace Tamsel::Core

#pragma once

#include "Core/Game/MicroTask/MicroTask.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Routines/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform::Engine {
class Component;
}

namespace Tamsel::Kernel::Tasking {

// Makes the routine a frame-stepped task runs, given the task's error callbacks; the routine reports a
// failure by calling them.
using RoutineFactory = std::function<Platform::Routines::Routine(TaskErrorCallback taskOnError)>;

// A micro-task that runs a routine across frames on a runner component: Run starts the task's own routine,
// which starts the factory's routine on the runner and waits for its end; then, unless the error callbacks
// were called, the follow-up actions run; then the task disposes itself.
class FrameStepMicroTask : public MicroTask {
public:
    // The runner is stored and the error callbacks hold only the fail marker, which sets `fail`.
    explicit FrameStepMicroTask(Platform::Engine::Component& runner);

    // Queues a follow-up action: they run, in order, once the routine has ended without a failure.
    Promise& Then(TaskAction thenAction) override;
    void SafeExecution() override;
    void Dispose() override;

    bool HasFailed() const { return fail; }

private:
    friend class MicroTaskFactory;

    static Platform::Routines::Routine OwnRoutine(std::shared_ptr<FrameStepMicroTask> task);
    TaskErrorCallback ErrorCallbacks();

    // Beside the inherited action list, which this kind of task does not run.
    RoutineFactory taskToRun;
    Platform::Engine::Ref<Platform::Engine::Component> runner;
    std::vector<TaskAction> thenAction;
    bool fail = false;
};

} // namespace Tamsel::Kernel::Tasking

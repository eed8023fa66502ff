#pragma once

#include "Core/Game/Tasks/TaskManager.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Core {

// A scene's enter and exit steps, each under a step manager (either may be absent).
class SceneController : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<TaskManager> enterTasks;
    Platform::Engine::Ref<TaskManager> exitTasks;

    static void DescribeFields(Platform::Fields::Fields<SceneController>& f) {
        f("enterTasks", &SceneController::enterTasks);
        f("exitTasks", &SceneController::exitTasks);
    }

    // Stops both managers' steps, then starts the enter (or exit) steps, without waiting for them.
    void Enter();
    void Exit();
    // The same, then waits, checking once a frame, until that manager's boot steps have completed; ends at
    // once when there is no such manager.
    Platform::Routines::Routine EnterAndWait();
    Platform::Routines::Routine ExitAndWait();
    void StopTasks();
};

} // namespace Tamsel::Core

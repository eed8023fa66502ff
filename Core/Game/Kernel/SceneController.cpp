/*
 * Switches a scene between its enter and exit steps: whichever set is started, both are stopped
 * first, so the two never run side by side through these calls.
 */
#include "Core/Game/Kernel/SceneController.h"

namespace Tamsel::Core {

void SceneController::Enter() {
    StopTasks();
    if (TaskManager* manager = enterTasks.Get()) manager->StartTasks();
}

void SceneController::Exit() {
    StopTasks();
    if (TaskManager* manager = exitTasks.Get()) manager->StartTasks();
}

// A plain function, not a coroutine: the steps start at the call itself, and the returned routine
// is just the wait.
Platform::Routines::Routine SceneController::EnterAndWait() {
    Enter();
    return TaskManager::WaitForBoot(enterTasks);
}

Platform::Routines::Routine SceneController::ExitAndWait() {
    Exit();
    return TaskManager::WaitForBoot(exitTasks);
}

void SceneController::StopTasks() {
    if (TaskManager* manager = enterTasks.Get()) manager->StopTasks();
    if (TaskManager* manager = exitTasks.Get()) manager->StopTasks();
}

} // namespace Tamsel::Core

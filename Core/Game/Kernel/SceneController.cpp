#include "Core/Game/Kernel/SceneController.h"

#include "Platform/Routines/WaitUntil.h"

namespace Tamsel::Core {

namespace {

// Holds only the manager, never the controller: the scene may go while the wait runs.
Platform::Routines::Routine WaitForBoot(Platform::Engine::Ref<TaskManager> manager) {
    // Awaited by name: g++ 12 destroys a co_await operand twice, and this one owns its condition.
    Platform::Routines::WaitUntil booted([manager] {
        const TaskManager* m = manager.Get();
        return !m || m->bootCompleted();
    });
    co_await booted;
}

} // namespace

void SceneController::Enter() {
    StopTasks();
    if (TaskManager* manager = enterTasks.Get()) manager->StartTasks();
}

void SceneController::Exit() {
    StopTasks();
    if (TaskManager* manager = exitTasks.Get()) manager->StartTasks();
}

Platform::Routines::Routine SceneController::EnterAndWait() {
    Enter();
    return WaitForBoot(enterTasks);
}

Platform::Routines::Routine SceneController::ExitAndWait() {
    Exit();
    return WaitForBoot(exitTasks);
}

void SceneController::StopTasks() {
    if (TaskManager* manager = enterTasks.Get()) manager->StopTasks();
    if (TaskManager* manager = exitTasks.Get()) manager->StopTasks();
}

} // namespace Tamsel::Core

/*
 * Drives one run of a list of steps and watches it until its boot steps are done. StartTasks
 * gathers and resets the steps, sets each one polling its own dependencies, and launches
 * CheckBoot. That routine wakes at each interval, lets WatchForStall compare total progress with
 * the last sum, and publishes the end of loading once no boot step is pending. The manager does
 * not sort the steps itself; the order comes from their dependencies and, among steps that are
 * ready together, from the list.
 */
#include "Core/Game/Tasks/TaskManager.h"

#include "Core/Game/Messaging/IMessageBus.h"
#include "Core/Game/Tasks/LoadingEndEvent.h"
#include "Core/Game/Tasks/LoadingStartEvent.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fields/FieldSet.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitForSeconds.h"
#include "Platform/Routines/WaitUntil.h"

namespace Tamsel::Core {

namespace {

const TaskManagerSettings defaultSettings{};

} // namespace

void TaskManager::Inject(Platform::DI::DiContainer& container) {
    bus = &container.Resolve<Messaging::IMessageBus>();
    settings = &container.Resolve<TaskManagerSettings>();
}

const TaskManagerSettings& TaskManager::Settings() const { return settings ? *settings : defaultSettings; }

float TaskManager::Now() const { return static_cast<float>(world().time().realtimeSinceStartup()); }

void TaskManager::StartTasks() {
    _bootCompleted = false;
    startTime = Now();
    if (bus) bus->Notify(LoadingStartEvent(startTime));
    if (Platform::Engine::SceneObject* container = taskContainer.Get()) {
        // A container replaces the authored list on each start, so steps added or removed under it
        // since the last run are picked up.
        tasks.clear();
        for (Task* task : container->GetComponentsInChildren<Task>()) tasks.emplace_back(task);
    }
    // Every step is reset before any starts waiting: a step that depends on a later one must not see that
    // one's completion from an earlier run.
    for (const auto& ref : tasks)
        if (Task* task = ref.Get()) {
            task->TaskManager = Platform::Engine::Ref<TaskManager>(this);
            task->Reset();
        }
    // A step with nothing to wait for can start, and even complete, inside this loop, so a later
    // step in the list may follow in the same call.
    for (const auto& ref : tasks)
        if (Task* task = ref.Get()) task->BeginWaiting();
    // Reset steps sum to 0 and completed ones add more, so -1 makes the first check count as
    // progress and restart the stall clock.
    lastProgress = -1.0;
    lastProgressTime = startTime;
    stallReported = false;
    // The check of an earlier start belongs to a run that is over.
    Platform::Routines::StopRoutine(*this, bootCheck);
    bootCheck = Platform::Routines::StartRoutine(*this, CheckBoot());
}

void TaskManager::StopTasks() {
    Platform::Routines::StopAllRoutines(*this);
    for (const auto& ref : tasks)
        if (Task* task = ref.Get()) task->StopTask();
}

float TaskManager::GetBootProgress() const {
    float progress = 0.0f;
    float maxProgress = 0.0f;
    for (const auto& ref : tasks)
        if (const Task* task = ref.Get(); task && task->isBoot) {
            progress += task->Progress();
            maxProgress += task->MaxProgress();
        }
    // Zero progress returns early, which also avoids 0/0 when there is no boot step. Two boot
    // steps at 0.25 and 1.0, each with maximum 1, give 1.25 / 2 = 0.625.
    return progress == 0.0f ? 0.0f : progress / maxProgress;
}

bool TaskManager::AnyBootStepPending() const {
    for (const auto& ref : tasks)
        if (const Task* task = ref.Get(); task && task->isBoot && !task->IsCompleted()) return true;
    return false;
}

Platform::Routines::Routine TaskManager::CheckBoot() {
    // The first check comes one interval after the start, even when there is no boot step.
    Platform::Routines::WaitForSeconds wait(Settings().checkCompletedTaskInterval());
    do {
        co_await wait;
        WatchForStall();
    } while (AnyBootStepPending());
    // Set before the event, so a subscriber that asks bootCompleted gets true.
    _bootCompleted = true;
    const float now = Now();
    if (bus) bus->Notify(LoadingEndEvent(now, now - startTime, world().activeScene().name()));
    OnBootTasksCompleted();
}

void TaskManager::WatchForStall() {
    double progress = 0.0;
    // Completion adds an extra 1, so a step that had already reported 1.0 still changes the sum
    // when it completes, from 1 to 2. Steps outside the boot set count too.
    for (const auto& ref : tasks)
        if (const Task* task = ref.Get()) progress += task->Progress() + (task->IsCompleted() ? 1.0 : 0.0);
    const float now = Now();
    if (progress != lastProgress) {
        lastProgress = progress;
        lastProgressTime = now;
        stallReported = false;
        return;
    }
    const float limit = Settings().stallWarningSeconds();
    if (stallReported || limit <= 0.0f || now - lastProgressTime < limit || !AnyBootStepPending()) return;
    stallReported = true;
    Platform::Engine::Log::Warning("#Tasks# " + name() + ": no step has made progress for " +
                                   Platform::Fields::NumberText(now - lastProgressTime) +
                                   " s. Still waiting: " + DescribeWaitingSteps());
}

Platform::Routines::Routine TaskManager::WaitForBoot(Platform::Engine::Ref<TaskManager> manager) {
    // Awaited by name: g++ 12 destroys a co_await operand twice, and this one owns its condition.
    Platform::Routines::WaitUntil booted([manager] {
        const TaskManager* m = manager.Get();
        return !m || m->bootCompleted();
    });
    co_await booted;
}

std::string TaskManager::DescribeWaitingSteps() const {
    std::string text;
    for (const auto& ref : tasks) {
        const Task* task = ref.Get();
        if (!task || task->IsCompleted()) continue;
        if (!text.empty()) text += "; ";
        text += task->ToString();
        if (task->IsRunning()) {
            text += " (running)";
            continue;
        }
        std::string waitingFor;
        for (const Task* dependency : task->UnfinishedDependencies())
            waitingFor += (waitingFor.empty() ? "" : ", ") + dependency->ToString();
        // "not started" means that its dependencies are all done but its next poll has not come,
        // or that it was stopped.
        text += waitingFor.empty() ? " (not started)" : " (waiting for " + waitingFor + ")";
    }
    return text;
}

} // namespace Tamsel::Core

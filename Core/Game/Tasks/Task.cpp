/*
 * Carries a step from reset through waiting to completion. WaitForDependencies checks the
 * dependency list, polls it at a fixed interval while something is unfinished, then calls
 * TryStart, which runs DoStart or completes the step outright. Completion notifies nobody:
 * Complete only sets flags, and dependents find them at their next poll. The dependency list is
 * read afresh at each poll, and the editing methods at the end change that same list.
 */
#include "Core/Game/Tasks/Task.h"

#include "Core/Game/Tasks/TaskManager.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fields/FieldSet.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitForSeconds.h"

#include <algorithm>

namespace Tamsel::Core {

namespace {

using Platform::Engine::Log;
using Platform::Fields::NumberText;

const TaskManagerSettings defaultSettings{};

} // namespace

void Task::Inject(Platform::DI::DiContainer& container) { settings = &container.Resolve<TaskManagerSettings>(); }

const TaskManagerSettings& Task::Settings() const { return settings ? *settings : defaultSettings; }

float Task::Now() const { return static_cast<float>(world().time().realtimeSinceStartup()); }

std::string Task::ToString() const { return name(); }

// Clears the flags before DoStop, so an override sees a step that is neither running nor
// completed. Routines are stopped first too, so cancelled work cannot resume after DoStop has
// undone it.
void Task::Reset() {
    _valueProgress = 0.0f;
    _completed = false;
    running = false;
    Platform::Routines::StopAllRoutines(*this);
    DoStop();
}

void Task::BeginWaiting() {
    if (LogsEnabled()) Log::Info("#Tasks# Task " + ToString() + " is now waiting for its dependencies to complete.");
    Platform::Routines::StartRoutine(*this, WaitForDependencies());
}

void Task::WaitDependencies() {
    Reset();
    BeginWaiting();
}

void Task::StopTask() { Reset(); }

// The first check runs before any wait, so a step with no unfinished dependency starts inside
// BeginWaiting. The interval is read once per wait; a changed setting applies from the next start.
Platform::Routines::Routine Task::WaitForDependencies() {
    if (!HasAllDependenciesCompleted(dependencies)) {
        if (LogsEnabled())
            Log::Info("#Tasks# Task " + ToString() + " can't start because some dependencies have not completed.");
        Platform::Routines::WaitForSeconds wait(Settings().checkCompletedTaskInterval());
        do {
            co_await wait;
        } while (!HasAllDependenciesCompleted(dependencies));
    }
    if (LogsEnabled()) Log::Info("#Tasks# Dependencies for task " + ToString() + " have completed and now can start.");
    // Set before TryStart because a step may complete inside that call, and Complete logs its
    // duration from this value.
    startTime = Now();
    TryStart();
}

void Task::TryStart() {
    if (LogsEnabled()) Log::Info("#Tasks# " + ToString() + " started at " + NumberText(startTime));
    running = true;
    if (dontRunAgain)
        Complete();
    else
        DoStart();
}

void Task::DoStart() { Complete(); }

// running stays true here; IsRunning turns false through _completed. Without a manager the total
// duration counts from 0, the application's start.
void Task::Complete() {
    _valueProgress = 1.0f;
    _completed = true;
    if (!LogsEnabled()) return;
    const float now = Now();
    const Core::TaskManager* manager = TaskManager.Get();
    const float managerStart = manager ? manager->startTime : 0.0f;
    Log::Info("#Tasks# " + ToString() + " completed. Start: " + NumberText(startTime) +
              " Duration:" + NumberText(now - startTime) + " IsBoot: " + (isBoot ? "True" : "False") +
              " Total duration: " + NumberText(now - managerStart));
}

// Stops at the first blocker, so with two unfinished dependencies only the earlier one is logged
// in each poll.
bool Task::HasAllDependenciesCompleted(const std::vector<Platform::Engine::Ref<Task>>& list) const {
    for (const auto& ref : list) {
        const Task* dependency = ref.Get();
        if (!dependency || dependency->IsCompleted()) continue;
        if (LogsEnabled())
            Log::Info("#Tasks# Task " + dependency->ToString() +
                      " has not yet finished, and is a dependency for task " + ToString());
        return false;
    }
    return true;
}

std::vector<const Task*> Task::UnfinishedDependencies() const {
    std::vector<const Task*> unfinished;
    for (const auto& ref : dependencies)
        if (const Task* dependency = ref.Get(); dependency && !dependency->IsCompleted())
            unfinished.push_back(dependency);
    return unfinished;
}

bool Task::HasDependency(const Task& task) const {
    return std::any_of(dependencies.begin(), dependencies.end(), [&](const auto& ref) { return ref.Get() == &task; });
}

bool Task::AddDependency(Task& task) {
    if (HasDependency(task)) {
        Log::Warning("#Tasks Editor# Task " + ToString() + " already depends on " + task.ToString() +
                     ". Ignoring dependency addition");
        return false;
    }
    dependencies.emplace_back(&task);
    Log::Info("#Tasks# Task " + ToString() + " now depends on " + task.ToString());
    return true;
}

bool Task::RemoveDependency(Task& task) {
    if (!HasDependency(task)) {
        Log::Warning("#Tasks Editor# Task " + ToString() + " does not depend on " + task.ToString() +
                     ". Ignoring remove.");
        return false;
    }
    // Erases every entry for the task, so a list authored with duplicates also ends without it.
    std::erase_if(dependencies, [&](const auto& ref) { return ref.Get() == &task; });
    Log::Info("#Tasks# Task " + ToString() + " no longer depends on " + task.ToString());
    return true;
}

} // namespace Tamsel::Core

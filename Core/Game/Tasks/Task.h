#pragma once

#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Routines/Routine.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Tamsel::Core {

class TaskManager;

// A step of start-up, a scene change, a restart or shut-down: a scene component that its step manager starts
// once every step it depends on has completed. A step is waiting (its dependency routine polls), running
// (DoStart has been called) or completed. Its work is DoStart; it calls Complete when the work is done, in
// the same call or later (from a callback, a routine or an awaited operation). Stopping a step cancels every
// routine on its component.
class Task : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    // The steps that must have completed before this one starts; an empty entry counts as completed.
    std::vector<Platform::Engine::Ref<Task>> dependencies;
    // The manager that last started this step.
    Platform::Engine::Ref<Core::TaskManager> TaskManager;
    const TaskManagerSettings* settings = nullptr;
    // Seconds since the application started at which the step was started.
    float startTime = 0.0f;
    // A later start completes the step at once without running it (steps that run once per process).
    bool dontRunAgain = false;
    // The manager waits for this step before it reports the end of loading.
    bool isBoot = false;
    // The step's place in the authoring tool's graph; no meaning at run time.
    glm::vec2 NodePosition{0.0f};
    int Depth = 0;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("dependencies", &Task::dependencies).Acyclic();
        f("isBoot", &Task::isBoot);
        f("dontRunAgain", &Task::dontRunAgain);
    }

    void Inject(Platform::DI::DiContainer& container) override;

    bool IsCompleted() const { return _completed; }
    void SetCompleted(bool value) { _completed = value; }
    float Progress() const { return _valueProgress; }
    void SetProgress(float value) { _valueProgress = value; }
    float MaxProgress() const { return _valueMaxProgress; }
    void SetMaxProgress(float value) { _valueMaxProgress = value; }
    // Started and not completed yet.
    bool IsRunning() const { return running && !_completed; }

    // The scene object's name.
    std::string ToString() const override;

    // Back to waiting: resets the step (progress, completion, its routines, DoStop) and starts polling its
    // dependencies; starts it in this call when they have all completed.
    void WaitDependencies();
    // Back to idle: resets the step without waiting for anything.
    void StopTask();
    // Runs the step (DoStart), or completes it at once when it must not run again.
    void TryStart();
    virtual void Complete();

    // True for no list; false at the first dependency present and not completed. Logs that one when step
    // logs are on.
    bool HasAllDependenciesCompleted(const std::vector<Platform::Engine::Ref<Task>>& list) const;
    // The dependencies present and not completed.
    std::vector<const Task*> UnfinishedDependencies() const;

    // Editing of the dependency list (the authoring tool's operations); each logs what it did.
    bool HasDependency(const Task& task) const;
    bool AddDependency(Task& task);
    bool RemoveDependency(Task& task);

protected:
    // The step's work; the base completes at once.
    virtual void DoStart();
    // Undoes or cancels the work; the base does nothing.
    virtual void DoStop() {}

    const TaskManagerSettings& Settings() const;
    bool LogsEnabled() const { return Settings().enableTaskLogs(); }
    // Seconds since the application started.
    float Now() const;

private:
    friend class Core::TaskManager;

    void Reset();
    void BeginWaiting();
    Platform::Routines::Routine WaitForDependencies();

    bool _completed = false;
    float _valueProgress = 0.0f;
    float _valueMaxProgress = 1.0f;
    bool running = false;
};

} // namespace Tamsel::Core

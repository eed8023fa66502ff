/*
 * Lets callers start and stop a run of tasks and poll its boot progress and completion.
 */
#pragma once

namespace Tamsel::Core {

class ITaskManager {
public:
    virtual ~ITaskManager() = default;
    virtual bool bootCompleted() const = 0;
    virtual void StartTasks() = 0;
    virtual void StopTasks() = 0;
    virtual float GetBootProgress() const = 0;
};

} // namespace Tamsel::Core

#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Kernel::Tasking {

// Binds ITaskService to the TaskService of a new copy of the runner template, made for every object that
// asks for one.
class TaskServiceInstaller : public Platform::DI::Installer {
public:
    // The template object whose root carries a TaskService component.
    explicit TaskServiceInstaller(Platform::Engine::SceneObject& runnerTemplate) : runnerTemplate(&runnerTemplate) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> runnerTemplate;
};

} // namespace Tamsel::Kernel::Tasking

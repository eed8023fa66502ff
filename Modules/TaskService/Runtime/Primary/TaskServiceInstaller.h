#pragma once

#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Kernel::Tasking {

// A scene installer: binds ITaskService to the TaskService of a new copy of the runner template, made for
// every object that asks for one.
class TaskServiceInstaller : public Platform::Contexts::SceneInstaller {
public:
    TaskServiceInstaller() = default;
    explicit TaskServiceInstaller(Platform::Engine::SceneObject& runnerTemplate) : runnerTemplate(&runnerTemplate) {}

    // The template object whose root carries a TaskService component (authored with the scene).
    Platform::Engine::Ref<Platform::Engine::SceneObject> runnerTemplate;

    static void DescribeFields(Platform::Fields::Fields<TaskServiceInstaller>& f) {
        f("runnerTemplate", &TaskServiceInstaller::runnerTemplate);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Kernel::Tasking

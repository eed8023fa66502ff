#include "Modules/TaskService/Runtime/Primary/TaskServiceInstaller.h"

#include "Modules/TaskService/Runtime/Primary/ITaskService.h"
#include "Modules/TaskService/Runtime/Primary/TaskService.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Kernel::Tasking {

using Platform::DI::DiContainer;
using Platform::DI::ResolveError;

void TaskServiceInstaller::InstallBindings(DiContainer& container) {
    container.Bind<ITaskService>().To<TaskService>().AsTransient().FromMethodUnowned(
        [runnerTemplate = runnerTemplate](DiContainer&) -> TaskService* {
            Platform::Engine::SceneObject* original = runnerTemplate.Get();
            if (!original) throw ResolveError("the task service's runner template has been destroyed");
            if (!original->GetComponent<TaskService>())
                throw ResolveError("the task service's runner template carries no TaskService");
            // The copy's object owns the runner, which lives until that object is destroyed. A template kept
            // inactive in the scene still gives active runners.
            Platform::Engine::SceneObject& copy = original->world().Instantiate(*original);
            copy.SetActive(true);
            return copy.GetComponent<TaskService>();
        });
}

} // namespace Tamsel::Kernel::Tasking

#pragma once

#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Core {

// The scene installer of the kernel, a component of the project's objects. Binds, in this order: the
// container itself under the id "MainContainer"; the kernel's settings (Data/Settings/KernelSettings.json);
// the kernel, under its interfaces and its own type, so that the container's initialisation starts the boot,
// and the restart manager, when they are placed in the same file (objects of another file are bound by
// whoever makes them); the application settings (Data/Settings/GameSettings.json). The local notifications'
// interface joins here with the notifications.
class DIKernelInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<Kernel> kernel;
    Platform::Engine::Ref<RestartManager> restartManager;

    static constexpr const char* MainContainerId = "MainContainer";

    static void DescribeFields(Platform::Fields::Fields<DIKernelInstaller>& f) {
        f("kernel", &DIKernelInstaller::kernel);
        f("restartManager", &DIKernelInstaller::restartManager);
    }

    // A refused settings file raises ResolveError with its message.
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core

/*
 * Hands the container the UISystem already in the scene; with the reference unset it logs an error
 * and binds nothing.
 */
#include "Core/Game/UI/DIUIInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core::UI {

void DIUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (UISystem* system = uiSystem.Get())
        container.Bind<UISystem>().FromInstance(system);
    else
        Platform::Engine::Log::Error("#UI# The UI installer has no UI system to bind");
}

} // namespace Tamsel::Core::UI

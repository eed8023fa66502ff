/*
 * Binds the module already placed in the scene instead of creating one; an empty reference is
 * logged as an error and nothing is bound.
 */
#include "Core/Game/UI/DIEventSystemInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core::UI {

void DIEventSystemInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (FilteredInputModule* module = inputModule.Get())
        container.Bind<FilteredInputModule>().FromInstance(module);
    else
        Platform::Engine::Log::Error("#UI# The event system's installer has no input module to bind");
}

} // namespace Tamsel::Core::UI

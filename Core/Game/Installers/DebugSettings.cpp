/*
 * Binds two settings types as single instances; no settings file is named here, unlike in the
 * installers that call BindSettings.
 */
#include "Core/Game/Installers/DebugSettings.h"

#include "Core/Frameworks/Assertion/AssertionSystemSettings.h"
#include "Core/Game/Server/WebCallJsonEngineSettings.h"

namespace Tamsel::Core::Game {

void DebugSettings::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<WebCallJsonEngineSettings>().AsSingle();
    container.Bind<Frameworks::Assertion::Systems::AssertionSystemSettings>().AsSingle();
}

} // namespace Tamsel::Core::Game

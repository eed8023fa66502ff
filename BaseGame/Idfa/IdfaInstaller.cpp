/*
 * Binds the tracking system and its call's creator in the container, and registers the installer
 * by name.
 */
#include "BaseGame/Idfa/IdfaInstaller.h"

#include "BaseGame/Idfa/CallAdvertisingTrackingRequest.h"
#include "BaseGame/Idfa/IdfaSystem.h"
#include "Core/Game/Server/CallFactory.h"
#include "Platform/Contexts/InstallerRegistry.h"

namespace Tamsel::Game::Idfa {

void IdfaInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IdfaSystem>().AsSingle();
    // Lets the container supply the object that creates this call, as other server calls are
    // created.
    Core::CallFactory::BindCreatorOf<CallAdvertisingTrackingRequest>(container);
}

void RegisterIdfaInstallers(Platform::Contexts::InstallerRegistry& registry) {
    registry.Register<IdfaInstaller>("IdfaInstaller");
}

} // namespace Tamsel::Game::Idfa

/*
 * Fills two separate registries by name: one for installers that are components in scene files,
 * one for installers that a context lists. Registering only makes a name known; the bindings are
 * made when the installer's InstallBindings runs. The strings are what data refers to, so changing
 * one breaks the files that use it.
 */
#include "Core/Game/Installers/CoreInstallersRegistration.h"

#include "Core/Frameworks/Assertion/DiAssertionSystemInstaller.h"
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/AssetsProviders/DIBundleInstaller.h"
#include "Core/Game/Installers/DIKernelInstaller.h"
#include "Core/Game/Installers/DITaskManagerInstaller.h"
#include "Core/Game/Installers/DebugSettings.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/DIAuthenticationSystemInstaller.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Server/Calls/DICharacterServiceInstaller.h"
#include "Core/Game/Server/Calls/DICoreServerInstaller.h"
#include "Core/Game/Server/Calls/Friends/DIFriendSystemInstaller.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core {

void RegisterCoreInstallerComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<DIKernelInstaller>("DIKernelInstaller");
    registry.Register<DICoreServerInstaller>("DICoreServerInstaller");
}

void RegisterCoreInstallers(Platform::Contexts::InstallerRegistry& registry) {
    registry.Register<Tamsel::Messaging::DIMessageBusInstaller>("DIMessageBusInstaller");
    // The JSON system is built with a converter that DiClanSystemInstaller binds, so a context
    // that resolves IJsonSystem needs both installers.
    registry.Register<Tamsel::Json::DIJsonInstaller>("DIJsonInstaller");
    registry.Register<Frameworks::Clans::DiClanSystemInstaller>("DiClanSystemInstaller");
    registry.Register<Frameworks::Assertion::Installers::DiAssertionSystemInstaller>("DiAssertionSystemInstaller");
    registry.Register<DITaskManagerInstaller>("DITaskManagerInstaller");
    // An installer despite its name: it binds two settings types.
    registry.Register<Game::DebugSettings>("DebugSettings");
    registry.Register<Game::AssetsProviders::DIBundleInstaller>("DIBundleInstaller");
    registry.Register<DIFriendSystemInstaller>("DIFriendSystemInstaller");
    registry.Register<DICharacterServiceInstaller>("DICharacterServiceInstaller");
    // C++ treats the lower-case tamsel as a different namespace from Tamsel; the registered name
    // carries no namespace at all.
    registry.Register<tamsel::authentication::DIAuthenticationSystemInstaller>("DIAuthenticationSystemInstaller");
}

} // namespace Tamsel::Core

/*
 * Makes the game's installers available by name through two separate registries. The scene
 * installer goes into the component registry, since it carries authored scene references; the
 * plain installers go into the installer registry, from which contexts pick them. Registering
 * installs nothing by itself.
 */
#include "Game/Installers/GameInstallersRegistration.h"

#include "Game/Installers/BrovanGameInstaller.h"
#include "Game/Installers/BrovanGeneralSettingsInstaller.h"
#include "Game/Installers/BrovanGlobalGameDataInstaller.h"
#include "Game/Installers/BrovanInstaller.h"
#include "Game/Installers/BrovanVisualSettingsInstaller.h"
#include "Game/Installers/GameSystemsStandInInstaller.h"
#include "Game/UI/Utils/BrovanUISettingsInstaller.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Installer {

void RegisterGameInstallerComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BrovanGameInstaller>("BrovanGameInstaller");
}

void RegisterGameInstallers(Platform::Contexts::InstallerRegistry& registry) {
    // The string is the key a context uses to name the installer, so changing one means changing
    // the data that names it too. An installer missing from this list cannot be named from this
    // registration.
    registry.Register<BrovanGeneralSettingsInstaller>("BrovanGeneralSettingsInstaller");
    registry.Register<BrovanVisualSettingsInstaller>("BrovanVisualSettingsInstaller");
    registry.Register<BrovanGlobalGameDataInstaller>("BrovanGlobalGameDataInstaller");
    registry.Register<Brovan::Installer::BrovanInstaller>("BrovanInstaller");
    registry.Register<GameSystemsStandInInstaller>("GameSystemsStandInInstaller");
    registry.Register<UI::BrovanUISettingsInstaller>("BrovanUISettingsInstaller");
}

} // namespace Tamsel::Brovan::Game::Installer

#include "Game/Installers/GameInstallersRegistration.h"

#include "Game/Installers/BrovanGameInstaller.h"
#include "Game/Installers/GameSystemsStandInInstaller.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Installer {

void RegisterGameInstallerComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BrovanGameInstaller>("BrovanGameInstaller");
}

void RegisterGameInstallers(Platform::Contexts::InstallerRegistry& registry) {
    registry.Register<GameSystemsStandInInstaller>("GameSystemsStandInInstaller");
}

} // namespace Tamsel::Brovan::Game::Installer

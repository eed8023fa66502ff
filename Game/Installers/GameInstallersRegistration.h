#pragma once

namespace Platform::Contexts {
class InstallerRegistry;
}
namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::Installer {

// The game scene's installer component: "BrovanGameInstaller".
void RegisterGameInstallerComponents(Platform::SceneData::ComponentRegistry& registry);
// The game's installers a context may name, by class name: "BrovanGeneralSettingsInstaller",
// "BrovanVisualSettingsInstaller", "BrovanGlobalGameDataInstaller", "BrovanInstaller",
// "GameSystemsStandInInstaller", "BrovanUISettingsInstaller".
void RegisterGameInstallers(Platform::Contexts::InstallerRegistry& registry);

} // namespace Tamsel::Brovan::Game::Installer

#pragma once

namespace Platform::Contexts {
class InstallerRegistry;
}
namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core {

// The framework's installer components: "DIKernelInstaller", "DICoreServerInstaller".
void RegisterCoreInstallerComponents(Platform::SceneData::ComponentRegistry& registry);
// The framework's installers a context may name, by class name: "DIMessageBusInstaller", "DIJsonInstaller",
// "DiClanSystemInstaller", "DiAssertionSystemInstaller", "DITaskManagerInstaller", "DebugSettings",
// "DIBundleInstaller", "DIFriendSystemInstaller", "DICharacterServiceInstaller",
// "DIAuthenticationSystemInstaller".
void RegisterCoreInstallers(Platform::Contexts::InstallerRegistry& registry);

} // namespace Tamsel::Core

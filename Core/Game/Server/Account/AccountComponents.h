#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}
namespace Platform::Contexts {
class InstallerRegistry;
}

namespace Tamsel::Core {

// Registers the account's start-up steps for scene data: "TaskAuthenticate" and "TaskLoginOrRegister".
void RegisterAccountComponents(Platform::SceneData::ComponentRegistry& registry);
// Registers "DIAccountInstaller" for scene contexts.
void RegisterAccountInstallers(Platform::Contexts::InstallerRegistry& registry);

} // namespace Tamsel::Core

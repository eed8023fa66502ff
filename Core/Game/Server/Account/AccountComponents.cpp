/*
 * Ties the names used in scene data to the account's start-up steps and installer, so that a scene
 * can create them by name; both functions only fill the registry they are given.
 */
#include "Core/Game/Server/Account/AccountComponents.h"

#include "Core/Game/Server/Account/DIAccountInstaller.h"
#include "Core/Game/Server/Account/TaskAuthenticate.h"
#include "Core/Game/Server/Account/TaskLoginOrRegister.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core {

void RegisterAccountComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<TaskAuthenticate>("TaskAuthenticate");
    registry.Register<TaskLoginOrRegister>("TaskLoginOrRegister");
}

void RegisterAccountInstallers(Platform::Contexts::InstallerRegistry& registry) {
    registry.Register<DIAccountInstaller>("DIAccountInstaller");
}

} // namespace Tamsel::Core

/*
 * Ties each component type to a fixed name, the key by which the registry finds it; a name changed
 * here would no longer be found under the old one.
 */
#include "Core/Game/User/Controller/UserComponents.h"

#include "Core/Game/User/Controller/DIUserControllerInstaller.h"
#include "Core/Game/User/Controller/UserController.h"
#include "Core/Game/User/Controller/UserView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core::User {

void RegisterUserComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<UserController>("UserController");
    registry.Register<UserView>("UserView");
    registry.Register<DIUserControllerInstaller>("DIUserControllerInstaller");
}

} // namespace Tamsel::Core::User

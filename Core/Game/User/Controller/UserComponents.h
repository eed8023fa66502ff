#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Core::User {

// Registers the profile's scene components: "UserController", "UserView" and "DIUserControllerInstaller".
void RegisterUserComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Core::User

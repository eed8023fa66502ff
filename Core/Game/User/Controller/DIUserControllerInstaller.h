#pragma once

#include "Core/Game/User/Controller/UserController.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Core::User {

// The scene installer of the profile's controller: the controller placed in the scene, under its own type and
// its roles, and its initial view as the UserView.
class DIUserControllerInstaller : public Platform::Contexts::SceneInstaller {
public:
    // Authored: the scene's controller, whose initial view is set.
    Platform::Engine::Ref<UserController> userController;

    static void DescribeFields(Platform::Fields::Fields<DIUserControllerInstaller>& f) {
        f("userController", &DIUserControllerInstaller::userController);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core::User

/*
 * Puts the scene's controller and its initial view into the container as existing instances.
 */
#include "Core/Game/User/Controller/DIUserControllerInstaller.h"

#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Core::User {

void DIUserControllerInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    UserController* controller = userController.Get();
    UserView* view = controller ? controller->InitialView.Get() : nullptr;
    // Both checks come before the first binding, so a wrongly wired scene throws, naming the
    // object, and leaves the container without half of the pair.
    if (!view)
        throw Platform::DI::ResolveError(
            "DIUserControllerInstaller on " + gameObject().name() +
            (controller ? " has a controller without an initial view" : " has no controller"));
    container.BindInterfacesAndSelfTo<UserController>().FromInstance(controller);
    container.Bind<UserView>().FromInstance(view);
}

} // namespace Tamsel::Core::User

/*
 * Fills the two registries from which the boot's scene data is turned into objects. Each module
 * adds its own component types through its registration function, and this code only gathers those
 * calls. Installers go into a separate registry: the tracking module's through its own function,
 * the boot services' directly. Both registries belong to the caller and have to be filled before
 * the kernel's objects or the boot scene are made.
 */
#include "Game/Boot/BootSceneComponents.h"

#include "BaseGame/Idfa/IdfaComponents.h"
#include "BaseGame/Idfa/IdfaInstaller.h"
#include "BaseGame/Tasks/BootTaskComponents.h"
#include "Core/Game/InApp/InAppComponents.h"
#include "Core/Game/Injection/InjectionComponents.h"
#include "Core/Game/Kernel/KernelComponents.h"
#include "Core/Game/Notifications/NotificationsComponents.h"
#include "Core/Game/Video/VideoComponents.h"
#include "Game/Boot/BrovanBootServicesInstaller.h"
#include "Modules/SplashAnimation/Runtime/SplashAnimationComponents.h"
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Boot {

void RegisterBootSceneComponents(Platform::SceneData::ComponentRegistry& components,
                                 Platform::Contexts::InstallerRegistry& installers) {
    Core::RegisterKernelComponents(components);
    Core::RegisterInjectionComponents(components);
    Platform::Contexts::RegisterContextComponents(components);
    Tamsel::Game::Tasks::RegisterBootTaskComponents(components);
    Notifications::RegisterNotificationsComponents(components);
    Core::InApp::RegisterInAppComponents(components);
    Tamsel::Video::RegisterVideoComponents(components);
    Tamsel::Game::Idfa::RegisterIdfaComponents(components);
    SplashScreen::RegisterSplashAnimationComponents(components);
    Tamsel::Game::Idfa::RegisterIdfaInstallers(installers);
    // The scene data refers to the installer by this text, so renaming the class must leave the
    // string as it is or change both together.
    installers.Register<BrovanBootServicesInstaller>("BrovanBootServicesInstaller");
}

} // namespace Tamsel::Brovan::Game::Boot

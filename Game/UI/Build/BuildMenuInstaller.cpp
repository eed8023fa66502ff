/*
 * Binds the build menu found in the scene and what works with it. The UI system leads to the menus
 * container and that to the menu; a break in this chain leaves the menu and its controller unbound
 * and logs an error, while the builders-busy data and the zones' menus are bound all the same.
 */
#include "Game/UI/Build/BuildMenuInstaller.h"

#include "Game/UI/Build/BrovanZoneMenus.h"
#include "Game/UI/Build/BuildFinishWaitPopupDataService.h"
#include "Game/UI/Build/BuildMenu.h"
#include "Game/UI/Build/BuildMenuController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void BuildMenuInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* menus = ui ? ui->_menusContainer.Get() : nullptr;
    BuildMenu* menu = menus ? menus->gameObject().GetComponentInChildren<BuildMenu>(true) : nullptr;
    // A menu that is found but already bound takes neither branch: nothing is bound twice and no
    // error is logged.
    if (menu && !c.HasBinding<BuildMenu>()) {
        c.Bind<BuildMenu>().FromInstance(*menu);
        c.Bind<BuildMenuController>().AsSingle();
        c.Bind<IMenuController>().WithId("BuildMenu").To<BuildMenuController>().AsSingle();
    } else if (!menu) {
        Platform::Engine::Log::Error("#UI# The menus container has no build menu; rooms not built open none", this);
    }
    if (!c.HasBinding<BuildFinishWaitPopupDataService>()) c.Bind<BuildFinishWaitPopupDataService>().AsSingle();
    if (!c.HasBinding<Zones::IZoneMenus>())
        c.Bind<Zones::IZoneMenus, BrovanZoneMenus>().To<BrovanZoneMenus>().AsSingle();
}

void RegisterBuildMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BuildMenu>("BuildMenu");
    registry.Register<BuildMenuInstaller>("BuildMenuInstaller");
}

} // namespace Tamsel::Brovan::Game::UI

/*
 * Binds the scene's sales menu and its controller, which can then be resolved by type, by
 * interface or by id, and registers the menu's components under their scene data names.
 */
#include "Game/UI/Sales/SalesMenuInstaller.h"

#include "Game/UI/Sales/SalesMenu.h"
#include "Game/UI/Sales/SalesMenuController.h"
#include "Game/UI/Sales/SalesMenuPackWidget.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void SalesMenuInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* menus = ui ? ui->_menusContainer.Get() : nullptr;
    // A missing UI system, container or menu all leave this null and end in the one error below,
    // with nothing bound.
    SalesMenu* menu = menus ? menus->gameObject().GetComponentInChildren<SalesMenu>(true) : nullptr;
    if (!menu) {
        Platform::Engine::Log::Error("#UI# The menus container has no sales menu; sales offered close at once", this);
        return;
    }
    // An earlier binding of the menu skips all four bindings here, so a menu and a controller from
    // different installers are not mixed.
    if (c.HasBinding<SalesMenu>()) return;
    c.Bind<SalesMenu>().FromInstance(*menu);
    c.Bind<SalesMenuController>().AsSingle();
    c.Bind<ISalesMenuController>().To<SalesMenuController>().AsSingle();
    c.Bind<IMenuController>().WithId("SalesMenu").To<SalesMenuController>().AsSingle();
}

void RegisterSalesMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<SalesMenu>("SalesMenu");
    registry.Register<SalesMenuPackWidget>("SalesMenuPackWidget");
    registry.Register<SalesMenuInstaller>("SalesMenuInstaller");
}

} // namespace Tamsel::Brovan::Game::UI

#include "Game/UI/Shop/ShopMenuInstaller.h"

#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/DefaultShopMenuController.h"
#include "Game/UI/Shop/ShopMenuController.h"
#include "Game/UI/Utils/UIUtilsComponents.h"
#include "Game/UI/Widgets/Shop/ShopWidgetsComponents.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void ShopMenuInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    ShopMenu* menu = container ? container->gameObject().GetComponentInChildren<ShopMenu>(true) : nullptr;
    if (!menu) {
        Platform::Engine::Log::Warning("#UI# The scene has no shop menu; the shop only records its openings", this);
        Platform::DI::StandIn<IShopMenuController, DefaultShopMenuController>(c);
        return;
    }
    BrovanUIInstaller::BindMenu<ShopMenu, ShopMenuController, IShopMenuController>(c, container->gameObject());
    // FromResolve looks ShopMenuController up in the container, so the id "ShopMenu" leads to the
    // controller bound above and not to another one.
    c.Bind<IMenuController>().WithId("ShopMenu").To<ShopMenuController>().FromResolve();
}

void RegisterShopMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    RegisterUIUtilsComponents(registry);
    RegisterShopWidgetsComponents(registry);
    registry.Register<ShopMenu>("ShopMenu");
    registry.Register<ShopTabBaseContent>("ShopTabBaseContent");
    registry.Register<ShopMenuInstaller>("ShopMenuInstaller");
}

} // namespace Tamsel::Brovan::Game::UI

/*
 * Registers the two shop cards with the component registry, pairing each class with the string
 * name it is registered under.
 */
#include "Game/UI/Widgets/Shop/ShopWidgetsComponents.h"

#include "Game/UI/Widgets/Shop/ShopInAppWidget.h"
#include "Game/UI/Widgets/Shop/ShopSpinWidget.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void RegisterShopWidgetsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<ShopInAppWidget>("ShopInAppWidget");
    registry.Register<ShopSpinWidget>("ShopSpinWidget");
}

} // namespace Tamsel::Brovan::Game::UI

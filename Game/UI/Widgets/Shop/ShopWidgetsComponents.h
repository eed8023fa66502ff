#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// "ShopInAppWidget" and "ShopSpinWidget".
void RegisterShopWidgetsComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI

/*
 * Declares the hook that registers the VIP view with a component registry.
 */
#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::Vip {

// "BrovanVipView".
void RegisterVipComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::Vip

/*
 * Makes the VIP scene view creatable from scene data by registering its type under a string key.
 */
#include "Game/Vip/VipComponents.h"

#include "Game/Vip/BrovanVipView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Vip {

void RegisterVipComponents(Platform::SceneData::ComponentRegistry& registry) {
    // The key must match the component name in the scene data.
    registry.Register<BrovanVipView>("BrovanVipView");
}

} // namespace Tamsel::Brovan::Game::Vip

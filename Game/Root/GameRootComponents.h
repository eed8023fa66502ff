#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game {

// Registers the game root's scene component: "GameSystem".
void RegisterGameRootComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game

#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Game {

// Registers the base game's start-up steps as scene components: "TaskInitWarehouses".
void RegisterBaseGameTaskComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Game

#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::People {

// The people's scene components, by the names scene data and templates give them.
void RegisterPeopleComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::People

#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::City {

// Registers the city scenes' own component types ("CityView").
void RegisterCityComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::City

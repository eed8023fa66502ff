/*
 * Declares the doors' registration; the registry is only forward-declared, sparing includers its
 * header.
 */
#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::Doors {

// "DoorSensor", "DoorView".
void RegisterDoorsComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::Doors

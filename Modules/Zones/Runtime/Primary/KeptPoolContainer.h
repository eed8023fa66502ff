#pragma once

#include <string_view>

namespace Platform::Engine {
class SceneObject;
class World;
} // namespace Platform::Engine

namespace Tamsel::Brovan::Zones {

// The object under which a pool keeps its copies across scene loads: the root of that name among the objects
// kept across scene loads, made the first time. A pool made after the next scene load finds it again and takes
// over the copies it holds.
Platform::Engine::SceneObject& KeptPoolContainer(Platform::Engine::World& world, std::string_view name);

} // namespace Tamsel::Brovan::Zones

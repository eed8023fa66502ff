#pragma once

#include "Platform/SceneData/ComponentRegistry.h"

namespace Platform::Engine {
class World;
}

namespace Platform::Assets {

// Makes the world's object templates (Engine::Templates) from the built-in resources: the template at a path
// is the "SceneObject" asset file at that path (an ObjectTemplate), read on first use and kept, named after
// the object the file describes. Templates that code creates come first.
void UseTemplateFiles(Engine::World& world,
                      const SceneData::ComponentRegistry& registry = SceneData::ComponentRegistry::Global());

} // namespace Platform::Assets

/*
 * Finds or creates a pool's root object among those that outlive a scene load.
 */
#include "Modules/Zones/Runtime/Primary/KeptPoolContainer.h"

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <string>

namespace Tamsel::Brovan::Zones {

Platform::Engine::SceneObject& KeptPoolContainer(Platform::Engine::World& world, std::string_view name) {
    Platform::Engine::Scene& kept = world.dontDestroyOnLoadScene();
    // Only roots are searched, by exact name, and the first match wins; a child of that name is
    // not found.
    for (Platform::Engine::SceneObject* root : kept.GetRootGameObjects())
        if (root->name() == name) return *root;
    return world.CreateObject(std::string(name), kept);
}

} // namespace Tamsel::Brovan::Zones

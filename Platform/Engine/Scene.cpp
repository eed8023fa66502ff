/*
 * Holds a scene's name and owned roots, and lists the undestroyed ones.
 */
#include "Platform/Engine/Scene.h"

#include "Platform/Engine/SceneObject.h"

namespace Platform::Engine {

Scene::Scene(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

// Defined here, where SceneObject is a complete type, because deleting the roots needs it.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots)
        if (!root->isDestroyed()) result.push_back(root.get());
    return result;
}

} // namespace Platform::Engine

/*
 * Answers a tag lookup with the first match the world lists, or null when the list is empty, since
 * front() needs at least one element.
 */
#include "packages/scenefinder/Runtime/Primary/SceneFinderService.h"

#include "Platform/Engine/World.h"

namespace Tamsel::SceneFinder {

SceneFinderService::SceneFinderService(Platform::DI::DiContainer& container)
    : SceneFinderService(container.Resolve<Platform::Engine::World>(), container) {}

Platform::Engine::SceneObject* SceneFinderService::FindObjectWithTag(const std::string& tag) const {
    const std::vector<Platform::Engine::SceneObject*> found = world.FindGameObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

} // namespace Tamsel::SceneFinder

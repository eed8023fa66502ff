/*
 * Implements the tag lookup over a world and a container held by reference, so both must outlive
 * the service. The base class's template calls the two overrides to find the object and inject its
 * component.
 */
#pragma once

#include "packages/scenefinder/Runtime/Primary/ISceneFinderService.h"

namespace Platform::Engine {
class World;
}

namespace Tamsel::SceneFinder {

// Looks through every loaded scene of the world, in load order.
class SceneFinderService : public ISceneFinderService {
public:
    explicit SceneFinderService(Platform::DI::DiContainer& container);
    SceneFinderService(Platform::Engine::World& world, Platform::DI::DiContainer& container)
        : world(world), container(container) {}

    Platform::Engine::SceneObject* FindObjectWithTag(const std::string& tag) const override;
    Platform::DI::DiContainer& Container() const override { return container; }

private:
    Platform::Engine::World& world;
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::SceneFinder

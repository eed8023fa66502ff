#pragma once

#include "Platform/SceneData/ComponentRegistry.h"

#include <string>

namespace Platform::Engine {
class Component;
class Scene;
class SceneObject;
class World;
} // namespace Platform::Engine

namespace Platform::SceneData {

// A subtree of scene objects as text, one object per line, indented two spaces per depth, children in order.
// The same objects always give the same text: each object's name, tag, layer, active flag and local
// transform, then its components, one per line after "- ", each with its registered name and the fields it
// lists for scene data (the component's class name and no fields when it is not registered):
//
//     Room tag=Untagged layer=8 active=true position=[0, 0, 0] rotation=[1, 0, 0, 0] scale=[1, 1, 1]
//       - BoxCollider enabled=true: isTrigger false, center [0, 0.5, 0], size [2, 1, 2]
//       Room_01 tag=Untagged layer=0 active=false position=[0, 0, 0] rotation=[1, 0, 0, 0] scale=[1, 1, 1]
//
// The UI has its own, drawn, form (UITree::Dump).
class SceneDescriber {
public:
    static std::string Describe(const Engine::SceneObject& root,
                                const ComponentRegistry& registry = ComponentRegistry::Global());
    // "scene <name>" and then each root of the scene.
    static std::string Describe(const Engine::Scene& scene,
                                const ComponentRegistry& registry = ComponentRegistry::Global());
    // Every loaded scene of the world in order, the one of objects kept across changes last.
    static std::string DescribeWorld(const Engine::World& world,
                                     const ComponentRegistry& registry = ComponentRegistry::Global());
};

} // namespace Platform::SceneData

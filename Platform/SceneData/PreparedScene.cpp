/*
 * Turns the checked objects into live ones in two steps. Build creates the tree with every root
 * inactive and hands over the components, and Wake later gives the roots their authored flags. A
 * second Build creates nothing and returns the same roots.
 */
#include "Platform/SceneData/PreparedScene.h"

#include "Platform/Engine/World.h"

#include <glm/gtc/quaternion.hpp>

namespace Platform::SceneData {

PreparedScene::~PreparedScene() = default;

std::vector<Engine::SceneObject*> PreparedScene::Build(Engine::World& world, Engine::Scene& scene) {
    if (built) return roots;
    built = true;
    for (Object& entry : objects) {
        // Parents stand before their children in the list, so objects[entry.parent].built is
        // already set when a child needs it.
        const bool isRoot = entry.parent == npos;
        Engine::SceneObject& object = isRoot ? world.CreateObject(entry.name, scene)
                                             : world.CreateObject(entry.name, objects[entry.parent].built);
        entry.built = &object;
        if (isRoot) {
            object.SetActive(false);
            roots.push_back(&object);
            rootRefs.emplace_back(&object);
            rootActive.push_back(entry.active);
        } else {
            object.SetActive(entry.active);
        }
        object.SetTag(entry.tag);
        object.SetLayer(entry.layer);
        object.transform().localPosition = entry.position;
        object.transform().localRotation = glm::quat(glm::radians(entry.rotation));
        object.transform().localScale = entry.scale;
        for (auto& component : entry.components) object.AddComponent(std::move(component));
        entry.components.clear();
    }
    // Bindings wait until the loop is done, because a target may stand later in the file than the
    // object that refers to it.
    for (ObjectBinding& binding : objectBindings) binding.bind(*objects[binding.target].built);
    return roots;
}

void PreparedScene::Wake() {
    for (std::size_t i = 0; i < rootRefs.size(); ++i)
        if (Engine::SceneObject* root = rootRefs[i].Get()) root->SetActive(rootActive[i]);
}

} // namespace Platform::SceneData

/*
 * Finds which UI elements lie under a screen point and passes each frame to the input module.
 * Enabling and disabling keep the component in the world's registry, which also gives the current
 * event system and the root canvases. The point queries build on RaycastAll: RaycastFirst takes
 * the front of its sorted list, and the pointer checks ask only whether that result is valid.
 */
#include "Platform/UI/EventSystem.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/BaseInputModule.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasLayout.h"
#include "Platform/UI/UIRegistry.h"

#include <algorithm>
#include <map>

namespace Platform::UI {

EventSystem* EventSystem::current(Engine::World& world) {
    const UIRegistry* registry = UIRegistry::Find(world);
    return registry ? registry->currentEventSystem() : nullptr;
}

void EventSystem::OnEnable() { UIRegistry::Of(world()).Add(*this); }

void EventSystem::OnDisable() {
    if (UIRegistry* registry = UIRegistry::Find(world())) registry->Remove(*this);
}

BaseInputModule* EventSystem::currentInputModule() const {
    for (BaseInputModule* module : gameObject().GetComponents<BaseInputModule>())
        if (module->isActiveAndEnabled()) return module;
    return nullptr;
}

void EventSystem::Process() {
    if (BaseInputModule* module = currentInputModule()) module->Process();
}

void EventSystem::RaycastAll(glm::vec2 point, std::vector<Engine::RaycastResult>& results) const {
    UIRegistry* registry = UIRegistry::Find(world());
    if (!registry) return;
    std::vector<GraphicRaycaster::Hit> hits;
    for (Canvas* root : registry->RootCanvases()) root->layout().Raycast(point, hits);
    if (hits.empty()) return;
    // Keys are built once per root, and only for two hits or more: sorting a single hit makes no
    // comparison that would read them.
    std::map<const Canvas*, std::vector<int>> keys;
    if (hits.size() > 1)
        for (const GraphicRaycaster::Hit& hit : hits)
            if (!keys.contains(hit.root))
                keys.emplace(hit.root, CanvasLayout::HierarchyKey(world(), hit.root->gameObject()));
    // Each test is descending, so the top-most hit comes first: order 5 before order 0, and
    // between roots key {0, 2} before {0, 1}. Depth decides only within one root.
    std::stable_sort(hits.begin(), hits.end(), [&keys](const GraphicRaycaster::Hit& a, const GraphicRaycaster::Hit& b) {
        if (a.result.sortingLayer != b.result.sortingLayer) return a.result.sortingLayer > b.result.sortingLayer;
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        if (a.root != b.root) return keys.at(a.root) > keys.at(b.root);
        return a.result.depth > b.result.depth;
    });
    // Appends, so whatever the caller's list already holds stays in front.
    for (const GraphicRaycaster::Hit& hit : hits) results.push_back(hit.result);
}

Engine::RaycastResult EventSystem::RaycastFirst(glm::vec2 point) const {
    std::vector<Engine::RaycastResult> results;
    RaycastAll(point, results);
    return results.empty() ? Engine::RaycastResult{} : results.front();
}

bool EventSystem::IsPointerOverGameObject(glm::vec2 point) const { return RaycastFirst(point).isValid(); }

bool EventSystem::IsPointerOverGameObject() const {
    return IsPointerOverGameObject(Engine::Input::Of(world()).pointerPosition());
}

} // namespace Platform::UI

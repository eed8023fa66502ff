#include "Platform/UI/CanvasGroup.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/CanvasLayout.h"

namespace Platform::UI {

namespace {

// Calls `visit` for each enabled group from the object up, until one ignores its parents; stops when it
// returns false. False when a visit said so.
template <class F>
bool WalkGroups(const Engine::SceneObject& object, F visit) {
    for (const Engine::SceneObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return false;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

} // namespace

bool CanvasGroup::AllowsInteraction(const Engine::SceneObject& object) {
    return WalkGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const Engine::SceneObject& object) {
    return WalkGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

void CanvasGroup::AttachTo(CanvasNode& node) {
    if (!node.group) node.group = this;
}

float CanvasGroup::EffectiveAlpha(const Engine::SceneObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

} // namespace Platform::UI

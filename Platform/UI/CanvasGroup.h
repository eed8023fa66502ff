#pragma once

#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

namespace Platform::Engine {
class SceneObject;
}

namespace Platform::UI {

// Switches for an element and everything below it: how opaque it is (alpha, 0 to 1), whether its elements
// take taps (interactable) and whether taps reach them at all (blocksRaycasts: with it off, taps fall
// through to what lies below). A group that ignores its parent groups stops their effect on its own elements.
// Alpha does not stop taps: a transparent element still takes them.
class CanvasGroup final : public Engine::ClonableComponent<CanvasGroup, UIBehaviour> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void DescribeFields(Fields::Fields<CanvasGroup>& f) {
        f("alpha", &CanvasGroup::alpha).Range(0, 1);
        f("interactable", &CanvasGroup::interactable);
        f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    // Whether the groups on the object and above it let its elements take taps (interactable) and be hit by
    // taps (blocksRaycasts). Enabled groups count; the walk stops after a group that ignores its parents.
    static bool AllowsInteraction(const Engine::SceneObject& object);
    static bool AllowsRaycasts(const Engine::SceneObject& object);
    // The product of the alphas of the groups on the object and above it, as drawn.
    static float EffectiveAlpha(const Engine::SceneObject& object);

private:
    void AttachTo(CanvasNode& node) override;
};

} // namespace Platform::UI

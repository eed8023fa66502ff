#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/IInteractable.h"

namespace Platform::UI {

// An element the player acts on (a button, a toggle, a slider). It acts while it is interactable, its
// object is active in the hierarchy, the component is enabled and the canvas groups above let it. Taps reach
// it through the event system (a raycast target on it or below it takes them).
class Selectable : public Engine::Component, public IInteractable {
public:
    bool interactable = true;

    template <class C>
    static void DescribeFields(Fields::Fields<C>& f) {
        f("interactable", &Selectable::interactable);
    }

    // Its own switch and the canvas groups' (not whether it is live).
    bool IsInteractable() const override;
    // Live and interactable.
    bool IsActiveAndInteractable() const { return isActiveAndEnabled() && IsInteractable(); }

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
};

} // namespace Platform::UI

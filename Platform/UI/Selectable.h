#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

namespace Platform::UI {

// An element the player acts on (a button, a toggle, a slider). It takes taps while it is interactable, its
// object is active in the hierarchy, the component is enabled and the canvas groups above let it.
class Selectable : public Engine::Component {
public:
    bool interactable = true;

    template <class C>
    static void DescribeFields(Fields::Fields<C>& f) {
        f("interactable", &Selectable::interactable);
    }

    // Its own switch and the canvas groups' (not whether it is live).
    bool IsInteractable() const;
    // Live, interactable and reachable by taps.
    bool CanBeTapped() const;

    // What a tap on it does; false when it cannot be tapped (nothing happens then).
    virtual bool Tap();

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    virtual void OnTapped() {}
};

} // namespace Platform::UI

#pragma once

namespace Platform::UI {

// An element that the player acts on and that can be switched off for it (a button, a toggle, the game's
// own buttons): what the driver asks when it reports that a tap reached an element that did not act.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual bool IsInteractable() const = 0;
};

} // namespace Platform::UI

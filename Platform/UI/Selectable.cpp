#include "Platform/UI/Selectable.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/CanvasGroup.h"

namespace Platform::UI {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

bool Selectable::CanBeTapped() const {
    return isActiveAndEnabled() && IsInteractable() && CanvasGroup::AllowsRaycasts(gameObject());
}

bool Selectable::Tap() {
    if (!CanBeTapped()) return false;
    OnTapped();
    return true;
}

} // namespace Platform::UI

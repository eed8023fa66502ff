/*
 * Answers whether an element accepts input, from its own switch and its canvas groups.
 */
#include "Platform/UI/Selectable.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/CanvasGroup.h"

namespace Platform::UI {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

} // namespace Platform::UI

/*
 * Places the bubble at its office's pivot and switches it on or off through its scene object.
 */
#include "Modules/Zones/Runtime/Primary/OfficeUpgradeBubbleView.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Zones {

void OfficeUpgradeBubbleView::SetData(const Platform::Engine::Transform* pivot, float scale) {
    // Without a pivot the scale is skipped too, so both stay as they were.
    if (!pivot) return;
    transform().SetPosition(pivot->position());
    transform().localScale = glm::vec3(scale);
}

void OfficeUpgradeBubbleView::Show() { gameObject().SetActive(true); }

void OfficeUpgradeBubbleView::Hide() { gameObject().SetActive(false); }

} // namespace Tamsel::Brovan::Zones

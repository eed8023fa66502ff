/*
 * Keeps the area's box a trigger, whether it was assigned in code or came with the scene data.
 */
#include "packages/materialchanger/Runtime/Primary/InteriorArea.h"

namespace Tamsel::Materials {

void InteriorArea::SetAreaCollider(Platform::Engine::BoxCollider* collider) {
    areaCollider = collider;
    if (collider) collider->isTrigger = true;
}

void InteriorArea::Awake() {
    Platform::Engine::BoxCollider* collider = areaCollider.Get();
    if (collider && !collider->gameObject().IsChildOf(gameObject()))
        collider = GetComponent<Platform::Engine::BoxCollider>();
    // Goes through the setter so that a box found here becomes a trigger too.
    SetAreaCollider(collider);
}

} // namespace Tamsel::Materials

/*
 * Reads a slot's pose from its object's transform, and makes or destroys the authored remote point
 * as the flag is switched.
 */
#include "packages/zones/Runtime/Secondary/BaseSlotView.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

namespace Tamsel::Zones {

using Platform::Engine::SceneObject;

glm::vec3 BaseSlotView::Position() const { return transform().position(); }

glm::quat BaseSlotView::Rotation() const { return transform().rotation(); }

void BaseSlotView::Inspector_SetRemote(bool value) {
    isRemote = value;
    if (value) {
        // A point that still exists is kept where it was placed, so switching on twice makes no
        // second one.
        if (remotePoint) return;
        SceneObject& point = world().CreateObject(gameObject().name() + "_RemotePoint", gameObject().parent());
        point.transform().SetPosition(transform().position() + transform().forward());
        remotePoint = &point;
        return;
    }
    if (SceneObject* point = remotePoint.Get()) world().DestroyImmediate(*point);
    remotePoint = nullptr;
}

} // namespace Tamsel::Zones

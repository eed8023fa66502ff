#pragma once

#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Materials {

// A room's inside, as the trigger box that characters enter and leave.
class InteriorArea : public Platform::Engine::ClonableComponent<InteriorArea> {
public:
    Platform::Engine::Ref<Platform::Engine::BoxCollider> areaCollider;

    static void DescribeFields(Platform::Fields::Fields<InteriorArea>& f) {
        f("areaCollider", &InteriorArea::areaCollider);
    }

    // The box becomes a trigger when it is assigned.
    void SetAreaCollider(Platform::Engine::BoxCollider* collider);

protected:
    // A box set from scene data is made a trigger as one assigned in code. A copy of a template still names
    // the template's box (copies keep their references as they are): it takes its own object's.
    void Awake() override;
};

} // namespace Tamsel::Materials

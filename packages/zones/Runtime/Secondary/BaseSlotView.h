#pragma once

#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Zones {

// A slot placed in a zone's scene objects: its pose is its object's, and it may wait on another slot of the
// zone. The animation fields are read by the people who use the slot; the remote point is an authoring aid
// that nothing reads at run time.
class BaseSlotView : public Platform::Engine::ClonableComponent<BaseSlotView>, public ISlotView {
public:
    using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    bool hasAnimationAssociated = false;
    std::string animationName = "defaultAnimation";
    bool isRemote = false;
    ObjectRef remotePoint;
    bool dependsOnAnotherSlot = false;
    Platform::Engine::Ref<BaseSlotView> slotDependency;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("hasAnimationAssociated", &BaseSlotView::hasAnimationAssociated);
        f("animationName", &BaseSlotView::animationName);
        f("isRemote", &BaseSlotView::isRemote);
        f("remotePoint", &BaseSlotView::remotePoint);
        f("dependsOnAnotherSlot", &BaseSlotView::dependsOnAnotherSlot);
        f("slotDependency", &BaseSlotView::slotDependency);
    }

    std::weak_ptr<const void> LivenessHandle() const override { return aliveHandle(); }
    std::int32_t Type() const override { return 0; }
    glm::vec3 Position() const override;
    glm::quat Rotation() const override;
    ISlotView* SlotDependency() const override { return slotDependency.Get(); }

    // Authoring: on, a point named after the slot with "_RemotePoint", beside the slot under its parent and one
    // unit in front of it; off, that point goes.
    void Inspector_SetRemote(bool value);
};

} // namespace Tamsel::Zones

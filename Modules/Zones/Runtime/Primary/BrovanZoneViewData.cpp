#include "Modules/Zones/Runtime/Primary/BrovanZoneViewData.h"

#include "Platform/Engine/ChildPath.h"

namespace Tamsel::Brovan::Zones {

using Platform::Engine::SceneObject;

BrovanZoneViewData::BrovanZoneViewData(const BrovanZoneViewData& other)
    : ClonableComponent(other), BuildIndicator(other.BuildIndicator), Trolley(other.Trolley) {
    const SceneObject& original = other.gameObject();
    if (ZoneBuildIndicator* indicator = other.BuildIndicator.Get())
        buildIndicatorPath = Platform::Engine::ChildPathBelow(original, &indicator->gameObject());
    trolleyPath = Platform::Engine::ChildPathBelow(original, other.Trolley.Get());
}

void BrovanZoneViewData::BindToCopy() {
    if (buildIndicatorPath) {
        SceneObject* object = Platform::Engine::FollowChildPath(gameObject(), *buildIndicatorPath);
        BuildIndicator = object ? object->GetComponent<ZoneBuildIndicator>() : nullptr;
        buildIndicatorPath.reset();
    }
    if (trolleyPath) {
        Trolley = Platform::Engine::FollowChildPath(gameObject(), *trolleyPath);
        trolleyPath.reset();
    }
}

} // namespace Tamsel::Brovan::Zones

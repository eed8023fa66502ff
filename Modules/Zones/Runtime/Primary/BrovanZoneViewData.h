#pragma once

#include "Modules/Zones/Runtime/Primary/ZoneBuildIndicator.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Zones {

// What a level template tells its zone view: the build indicator and the delivery booth's trolley, each or
// none. A copy made from a template refers to the copies of the objects below it, not to the template's.
class BrovanZoneViewData : public Platform::Engine::ClonableComponent<BrovanZoneViewData> {
public:
    Platform::Engine::Ref<ZoneBuildIndicator> BuildIndicator;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Trolley;

    static void DescribeFields(Platform::Fields::Fields<BrovanZoneViewData>& f) {
        f("BuildIndicator", &BrovanZoneViewData::BuildIndicator);
        f("Trolley", &BrovanZoneViewData::Trolley);
    }

    BrovanZoneViewData() = default;
    BrovanZoneViewData(const BrovanZoneViewData& other);

    // Points the references of a copy at the objects of the copy; nothing for an authored one.
    void BindToCopy();

private:
    Platform::Engine::CopiedRef<ZoneBuildIndicator> buildIndicatorInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> trolleyInCopy;
};

} // namespace Tamsel::Brovan::Zones

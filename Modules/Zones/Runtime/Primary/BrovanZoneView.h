#pragma once

#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Zones {

// A zone view placed in a scene: the id and the static row of its zone, and the level to give the zone
// when it is made there. Stand-in until the zones land: it shows nothing and needs nothing injected.
class BrovanZoneView : public Platform::Engine::Component, public Platform::DI::IInjectable, public Tamsel::Zones::IZoneView {
public:
    std::string id;
    std::string templateId;
    std::int32_t initialLevel = 0;

    static void DescribeFields(Platform::Fields::Fields<BrovanZoneView>& f) {
        f("id", &BrovanZoneView::id);
        f("templateId", &BrovanZoneView::templateId);
        f("initialLevel", &BrovanZoneView::initialLevel).Min(0);
    }

    void Inject(Platform::DI::DiContainer&) override {}
    virtual void Initialize() {}
};

} // namespace Tamsel::Brovan::Zones

#pragma once

#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Zones {

// A zone view placed in a scene: the id and the static row of its zone, and the level to give the zone
// when it is made there; its parent zone view is the nearest one among its object's ancestors. Stand-in
// until the zone views land: it shows nothing, has no slots and needs nothing injected.
class BrovanZoneView : public Platform::Engine::Component,
                       public Platform::DI::IInjectable,
                       public Tamsel::Zones::IZoneView {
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

    const std::string& Id() const override { return id; }
    const std::string& TemplateId() const override { return templateId; }
    std::int32_t InitialLevel() const override { return initialLevel; }
    Tamsel::Zones::IZoneView* ParentZoneView() const override;
    std::vector<Tamsel::Zones::ISlotView*> Slots() const override { return {}; }
    void Initialize() override {}
    void Dispose() override {}
    void ShowLevel(std::int32_t) override {}
    void ShowBuilding() override {}
    void ShowBuildingForLevel(std::int32_t) override {}
    void ShowBuildingProgress(float) override {}
    void Show() override {}
    void Hide() override {}
    void OnUseStarted() override {}
    void OnUseFinished() override {}
    void SetVisualOverrides(const std::vector<std::int32_t>&) override {}
    void ClearVisualOverrides() override {}
    void RefreshSlots() override {}
};

} // namespace Tamsel::Brovan::Zones

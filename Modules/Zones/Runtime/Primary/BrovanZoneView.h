#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneViewData.h"
#include "packages/queue/Runtime/Secondary/QueueView.h"
#include "packages/zones/Runtime/Secondary/ZoneView.h"
#include "Platform/Fields/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Zones {

// A room of the firm in a scene: its zone's id, row and initial level, its level templates ("<prefix>_NN",
// and "<prefix>_NN_Building" while it is built), its waiting line and chairs, and the pivots where the zone's
// markers stand. Unlike the module's view, showing and hiding switch the level template shown (the view's
// object stays), the template's machine is initialised once per show, and the slots end with the active
// chairs'.
class BrovanZoneView : public Platform::Engine::ClonableComponent<BrovanZoneView, Tamsel::Zones::ZoneView> {
public:
    using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    bool hasQueue = false;
    bool queueShouldStartOpen = false;
    Platform::Engine::Ref<Tamsel::Queue::QueueView> queueView;
    ObjectRef bubbleTransfrom;
    float buildIndicatorScale = 1.0f;
    ObjectRef investigationIndicatorPivot;
    float investigationIndicatorScale = 1.0f;
    ObjectRef upgradeIndicatorPivot;
    float upgradeIndicatorScale = 1.0f;
    ObjectRef employeeIndicatorPivot;
    float employeeIndicatorScale = 1.0f;
    ObjectRef documentsIndicatorPivot;
    float documentsIndicatorScale = 1.0f;
    ObjectRef chairsParent;
    std::vector<ObjectRef> chairs;
    ObjectRef moneyTransform;

    static void DescribeFields(Platform::Fields::Fields<BrovanZoneView>& f) {
        f("id", &BrovanZoneView::id);
        f("templateId", &BrovanZoneView::templateId);
        f("initialLevel", &BrovanZoneView::initialLevel).Min(0);
        f("templateFolder", &BrovanZoneView::templateFolder);
        f("templatePrefix", &BrovanZoneView::templatePrefix);
        f("hasQueue", &BrovanZoneView::hasQueue);
        f("queueShouldStartOpen", &BrovanZoneView::queueShouldStartOpen);
        f("queueView", &BrovanZoneView::queueView);
        f("hasZoomPoint", &BrovanZoneView::hasZoomPoint);
        f("zoomPoint", &BrovanZoneView::zoomPoint);
        f("bubbleTransfrom", &BrovanZoneView::bubbleTransfrom);
        f("buildIndicatorPivot", &BrovanZoneView::buildIndicatorPivot);
        f("buildIndicatorScale", &BrovanZoneView::buildIndicatorScale);
        f("investigationIndicatorPivot", &BrovanZoneView::investigationIndicatorPivot);
        f("investigationIndicatorScale", &BrovanZoneView::investigationIndicatorScale);
        f("upgradeIndicatorPivot", &BrovanZoneView::upgradeIndicatorPivot);
        f("upgradeIndicatorScale", &BrovanZoneView::upgradeIndicatorScale);
        f("employeeIndicatorPivot", &BrovanZoneView::employeeIndicatorPivot);
        f("employeeIndicatorScale", &BrovanZoneView::employeeIndicatorScale);
        f("documentsIndicatorPivot", &BrovanZoneView::documentsIndicatorPivot);
        f("documentsIndicatorScale", &BrovanZoneView::documentsIndicatorScale);
        f("placeholderMaterial", &BrovanZoneView::placeholderMaterial);
        f("highlightMaterial", &BrovanZoneView::highlightMaterial);
        f("chairsParent", &BrovanZoneView::chairsParent);
        f("chairs", &BrovanZoneView::chairs);
        f("moneyTransform", &BrovanZoneView::moneyTransform);
    }

    // Also marks the template's machine as not initialised.
    void Initialize() override;
    // The template of the level's visual level; its looks and machine; Show(); its slots, scheduled elements
    // and view data.
    void ShowLevel(std::int32_t level) override;
    // The building site of the level last remembered: "<prefix>_NN_Building".
    void ShowBuilding() override;
    void ShowBuildingForLevel(std::int32_t level) override;
    // Activates the level template shown, then initialises and enables its machine once per show, while the
    // view's object is active.
    void Show() override;
    // Deactivates the level template shown; its machine is initialised again at the next show.
    void Hide() override;
    // The view's own slots, the level template's, then the active chairs'.
    void RefreshSlots() override;

    // When chairs are authored: chair i is active exactly when i < count; then the active chairs' slots are
    // listed.
    void UpdateChairs(std::int32_t count);
    void RefreshZoneViewData();
    BrovanZoneViewData* ViewData() const { return runtime.viewData.Get(); }

    // Authoring: a child "Queue" with a queue view at the view's origin (once), or none.
    void OnHasQueueChanged(bool value);

private:
    void AddChairSlots();

    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) { return *this; }

        Platform::Engine::Ref<BrovanZoneViewData> viewData;
        // The machine initialised since the last hide, if any.
        Platform::Engine::Ref<Platform::Engine::Component> initialisedFsm;
        bool fsmInitialised = false;
    };
    Runtime runtime;
};

} // namespace Tamsel::Brovan::Zones

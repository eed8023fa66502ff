/*
 * Swaps a zone's level template in the scene and keeps its state machine, slots and view data in
 * step. ShowLevel() and ShowBuilding() both take the instance's slots off before loading and add
 * them again after. Show() notes which machine it started, and Hide() and Initialize() clear that
 * note.
 */
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"

#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Brovan::Zones {

void BrovanZoneView::Initialize() {
    ZoneView::Initialize();
    runtime.fsmInitialised = false;
    runtime.initialisedFsm = {};
}

void BrovanZoneView::ShowLevel(std::int32_t level) {
    RememberLevel(level);
    RemoveInstanceSlots();
    UnregisterScheduledElements();
    // When the load fails, looks and Show() are skipped, but the steps below still run on whatever
    // instance there is.
    if (LoadTemplate(LevelSuffix(GetVisualLevel(level)))) {
        TakeInstanceLooks();
        Show();
    }
    AddInstanceSlots();
    RegisterScheduledElements();
    RefreshZoneViewData();
}

void BrovanZoneView::ShowBuildingForLevel(std::int32_t level) {
    RememberLevel(level);
    ShowBuilding();
}

void BrovanZoneView::ShowBuilding() {
    RemoveInstanceSlots();
    LoadTemplate(LevelSuffix(GetVisualLevel(Level())) + "_Building");
    AddInstanceSlots();
    RefreshZoneViewData();
}

void BrovanZoneView::Show() {
    if (Platform::Engine::SceneObject* instance = InstanceInScene()) instance->SetActive(true);
    Tamsel::Fsm::IFsm* fsm = CurrentFsm();
    // A new level template brings a machine that has not been initialised yet.
    auto* component = dynamic_cast<Platform::Engine::Component*>(fsm);
    // The flag matters besides the comparison: a machine that is no Component gives null here,
    // which would equal the empty reference and never start.
    if (runtime.fsmInitialised && runtime.initialisedFsm.Get() == component) return;
    // Nothing is noted on this way out, so a later Show() tries again.
    if (!gameObject().activeInHierarchy() || !fsm) return;
    fsm->Initialize();
    fsm->Enable();
    runtime.fsmInitialised = true;
    runtime.initialisedFsm = component;
}

void BrovanZoneView::Hide() {
    if (Platform::Engine::SceneObject* instance = InstanceInScene()) instance->SetActive(false);
    runtime.fsmInitialised = false;
    runtime.initialisedFsm = {};
}

void BrovanZoneView::RefreshSlots() {
    ClearSlots();
    AddOwnSlots();
    AddInstanceSlots();
    AddChairSlots();
}

void BrovanZoneView::UpdateChairs(std::int32_t count) {
    if (chairs.empty() || !chairsParent) return;
    // Both sides are compared signed: with four chairs, count 2 leaves chairs 0 and 1 active, and
    // count -1 switches all four off.
    for (std::size_t i = 0; i < chairs.size(); ++i)
        if (Platform::Engine::SceneObject* chair = chairs[i].Get())
            chair->SetActive(static_cast<std::int64_t>(i) < static_cast<std::int64_t>(count));
    AddChairSlots();
}

void BrovanZoneView::AddChairSlots() {
    Platform::Engine::SceneObject* parent = chairsParent.Get();
    if (!parent) return;
    for (const auto& chair : parent->children())
        if (!chair->isDestroyed() && chair->activeInHierarchy())
            if (Tamsel::Zones::ISlotView* slot = chair->GetComponentInChildren<Tamsel::Zones::ISlotView>())
                AddSlot(*slot);
}

void BrovanZoneView::RefreshZoneViewData() {
    Platform::Engine::SceneObject* instance = InstanceInScene();
    // Without an instance the earlier view data stays; an instance that has none sets it to null.
    if (!instance) return;
    BrovanZoneViewData* data = instance->GetComponentInChildren<BrovanZoneViewData>(true);
    if (data) data->BindToCopy();
    runtime.viewData = data;
}

void BrovanZoneView::OnHasQueueChanged(bool value) {
    hasQueue = value;
    queueView = ToggleChild<Tamsel::Queue::QueueView>("Queue", value);
}

} // namespace Tamsel::Brovan::Zones

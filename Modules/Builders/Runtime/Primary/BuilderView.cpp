/*
 * Puts worker figures on the slots it is given, plays each slot's animation and refreshes the
 * interior material changers around that. ShowOnSlots pairs worker and slot by index. Hide only
 * deactivates the figures, so they can be shown again, while Dispose empties the worker list and
 * leaves a later ShowOnSlots no figure to place.
 */
#include "Modules/Builders/Runtime/Primary/BuilderView.h"

#include "packages/zones/Runtime/Secondary/BaseSlotView.h"
#include "Platform/Engine/Animator.h"

#include <algorithm>

namespace Tamsel::Brovan::Builders {

namespace {

// The animation a figure plays on a slot: the slot view's, or the default of every slot.
std::string AnimationOf(const Tamsel::Zones::ISlotView& slot) {
    if (const auto* authored = dynamic_cast<const Tamsel::Zones::BaseSlotView*>(&slot)) return authored->animationName;
    return Tamsel::Zones::BaseSlotView().animationName;
}

} // namespace

void BuilderView::ShowOnSlots(const std::vector<Tamsel::Zones::ISlotView*>& slots) {
    for (auto& changer : interiorMaterialsChanger)
        if (Materials::InteriorMaterialChanger* c = changer.Get()) c->Initialize();
    // The shorter list decides: five slots and three workers fill the first three slots, and with
    // more workers than slots the spare ones are left as they were.
    const std::size_t count = std::min(slots.size(), workers.size());
    for (std::size_t i = 0; i < count; ++i) {
        Platform::Engine::SceneObject* figure = workers[i].Get();
        // A missing figure or slot skips its pair without shifting the later ones.
        if (!figure || !slots[i]) continue;
        figure->SetActive(true);
        figure->transform().SetPositionAndRotation(slots[i]->Position(), slots[i]->Rotation());
        auto* animator = figure->GetComponent<Platform::Engine::Animator>();
        // The figure's own animator comes first, its children's second.
        if (!animator) animator = figure->GetComponentInChildren<Platform::Engine::Animator>(true);
        if (animator) animator->Play(AnimationOf(*slots[i]));
    }
    for (auto& changer : interiorMaterialsChanger)
        if (Materials::InteriorMaterialChanger* c = changer.Get()) {
            c->ForceOverlap();
            c->Refresh();
        }
}

void BuilderView::Hide() {
    for (auto& worker : workers)
        if (Platform::Engine::SceneObject* figure = worker.Get()) figure->SetActive(false);
}

void BuilderView::Dispose() {
    workers.clear();
    for (auto& changer : interiorMaterialsChanger)
        if (Materials::InteriorMaterialChanger* c = changer.Get()) c->Dispose();
}

} // namespace Tamsel::Brovan::Builders

/*
 * Sends one builder team to a zone and calls it back. The model's workingZone pointer is the whole
 * busy state: GoWork sets it, Rest clears it, and another GoWork is refused in between. The view,
 * when there is one, follows that state.
 */
#include "Modules/Builders/Runtime/Primary/BuilderController.h"

#include "Modules/Builders/Runtime/Secondary/IBuilderView.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"

#include <vector>

namespace Tamsel::Brovan::Builders {

BuilderController::BuilderController(std::unique_ptr<BuilderModel> model, IBuilderView* view)
    : model(std::move(model)), view(view) {}

bool BuilderController::GoWork(Tamsel::Zones::ZoneController& zone) {
    if (model->IsBusy()) return false;
    // Set before the view test, so a team without a view still counts as busy.
    model->workingZone = &zone;
    if (!view) return true;
    std::vector<Tamsel::Zones::ISlotView*> slots;
    if (zone.HasSlots()) {
        zone.Slots().RefreshSlots();
        const std::int32_t type = model->slotType;
        for (Tamsel::Zones::SlotController* slot : zone.Slots().FindSlots(
                 [type](const Tamsel::Zones::SlotController& s) { return s.Type() == type && s.IsFree(); }))
            if (Tamsel::Zones::ISlotView* slotView = slot->View()) slots.push_back(slotView);
    }
    // Also called with an empty list when the zone has no slots.
    view->ShowOnSlots(slots);
    return true;
}

bool BuilderController::Rest() {
    if (view) view->Hide();
    // Read before the pointer is cleared, since IsBusy would be false afterwards.
    const bool wasWorking = model->IsBusy();
    model->workingZone = nullptr;
    return wasWorking;
}

} // namespace Tamsel::Brovan::Builders

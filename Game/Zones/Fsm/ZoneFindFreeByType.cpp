/*
 * Searches for zones of a given type that have a free slot of a given type. Bind ties the search
 * settings to the graph's parameters, and OnEnter filters the zones by them and leaves the choice
 * to Store.
 */
#include "Game/Zones/Fsm/ZoneFindFreeByType.h"

#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Zones {

void ZoneFindFreeByType::Bind(Platform::Fsm::ActionParameters& parameters) {
    // Without the base call the output id and the not-found event would stay unbound.
    BrovanZoneFsmBaseAction::Bind(parameters);
    parameters.Bind("zoneType", zoneType);
    parameters.Choice("freeSlotType", freeSlotType, EnumFieldNames(Brovan::Zones::eSlotType{}),
                      Brovan::Zones::eSlotType::Point);
    parameters.Bind("selectRandom", selectRandom, false);
}

void ZoneFindFreeByType::OnEnter() {
    std::vector<Tamsel::Zones::ZoneController*> zones;
    const std::string& type = zoneType.Value();
    const auto slotType = static_cast<std::int32_t>(freeSlotType);
    if (zonesSystem)
        zones = zonesSystem->Find([&type, slotType](const Tamsel::Zones::ZoneController& zone) {
            // HasSlots guards the call to Slots. One slot must pass both tests: a taken Point slot
            // beside a free slot of another type is no match for Point.
            return zone.Model().Template().zoneType == type && zone.HasSlots() &&
                   zone.Slots().HasSlot([slotType](const Tamsel::Zones::SlotController& slot) {
                       return slot.Type() == slotType && slot.IsFree();
                   });
        });
    Store(zones, selectRandom.Value());
}

} // namespace Tamsel::Brovan::Game::Zones

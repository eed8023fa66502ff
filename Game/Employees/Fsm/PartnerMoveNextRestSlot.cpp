/*
 * Supplies the graph parameters and the slot filter for a partner's walk to a slot; the walk
 * itself is left to the base class.
 */
#include "Game/Employees/Fsm/PartnerMoveNextRestSlot.h"

#include "Modules/Zones/Runtime/Primary/eSlotType.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "Platform/Fsm/ActionParameters.h"

#include <algorithm>
#include <vector>

namespace Tamsel::Brovan::Game::Employees {

void PartnerMoveNextRestSlot::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("zoneId", zoneId);
    // The default list is empty, and an empty list matches no type, so Query() then turns down
    // every slot.
    parameters.Bind("slotTypes", slotTypes, std::vector<std::string>{});
    parameters.Bind("zoneNotFoundEvent", zoneNotFoundEvent);
    parameters.Bind("slotNotFoundEvent", slotNotFoundEvent);
}

bool PartnerMoveNextRestSlot::Query(const Tamsel::Zones::SlotController& slot) const {
    if (!slot.IsFree()) return false;
    const std::vector<std::string>& types = slotTypes.Value();
    // The list holds enum field names while a slot gives a number, so the number is first turned
    // into its name; a number without a name is refused.
    for (const auto& [value, name] : EnumFieldNames(Brovan::Zones::eSlotType{}))
        if (static_cast<std::int32_t>(value) == slot.Type())
            return std::find(types.begin(), types.end(), name) != types.end();
    return false;
}

} // namespace Tamsel::Brovan::Game::Employees

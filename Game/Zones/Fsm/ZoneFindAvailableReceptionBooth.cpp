/*
 * Collects the reception booths that can request a client at this moment and has Store draw one.
 * Without a zones system the list stays empty, which ends in the not-found event.
 */
#include "Game/Zones/Fsm/ZoneFindAvailableReceptionBooth.h"

#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::Zones {

void ZoneFindAvailableReceptionBooth::OnEnter() {
    std::vector<Tamsel::Zones::ZoneController*> booths;
    if (zonesSystem)
        booths = zonesSystem->Find([](const Tamsel::Zones::ZoneController& zone) {
            const auto* booth = dynamic_cast<const ReceptionBoothController*>(&zone);
            return booth && booth->CanRequestClient();
        });
    Store(booths, true);
}

} // namespace Tamsel::Brovan::Game::Zones

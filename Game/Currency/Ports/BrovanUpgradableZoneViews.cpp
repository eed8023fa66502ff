/*
 * Passes a money change on to the zones: every call looks up the zones registry, gathers the
 * game's own zone controllers with a filter that accepts them all, and has them re-check their
 * marker.
 */
#include "Game/Currency/Ports/BrovanUpgradableZoneViews.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Currency {

void BrovanUpgradableZoneViews::CheckUpgradableZoneViews() {
    using Brovan::Zones::BrovanZoneController;
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    if (!zones) return;
    for (BrovanZoneController* zone :
         zones->Find<BrovanZoneController>([](const BrovanZoneController&) { return true; }))
        zone->CheckUpgradableZoneView();
}

} // namespace Tamsel::Brovan::Game::Currency

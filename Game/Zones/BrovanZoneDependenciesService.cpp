/*
 * Judges whether a zone's next level is unlocked, by comparing the requirements in its model with
 * the state of other zones and of the investigations. AreAllDependenciesMet combines those two
 * checks; the vault capacity check stands apart and callers must ask for it separately.
 */
#include "Game/Zones/BrovanZoneDependenciesService.h"

#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

using Brovan::Zones::BrovanZoneController;
using Brovan::Zones::BrovanZonesConstants;

// The zones and investigations are held as references, so both must be resolved here, unlike the
// currencies.
BrovanZoneDependenciesService::BrovanZoneDependenciesService(Platform::DI::DiContainer& container)
    : zones(container.Resolve<Tamsel::Zones::IZonesSystem>()),
      investigations(container.Resolve<Brovan::Investigation::IInvestigationSystem>()), container(&container) {}

bool BrovanZoneDependenciesService::AreAllDependenciesMet(const BrovanZoneController& zone) const {
    return AreZoneDependenciesMet(zone) && AreInvestigationDependenciesMet(zone);
}

bool BrovanZoneDependenciesService::AreZoneDependenciesMet(const BrovanZoneController& zone) const {
    const Brovan::Zones::BrovanZoneModel* model = zone.brovanModel();
    if (!model) return false;
    const std::int32_t next = model->level + 1;
    const std::string required = model->GetZoneRequired(next);
    if (required.empty()) return true;
    const Tamsel::Zones::ZoneController* found = zones.Find(required);
    // A required zone that is not in the registry counts as unmet. If level 3 asks for another
    // zone at level 2, that zone passes at 2 or above.
    return found && found->Model().level >= model->GetZoneLevelRequired(next);
}

bool BrovanZoneDependenciesService::AreInvestigationDependenciesMet(const BrovanZoneController& zone) const {
    const Brovan::Zones::BrovanZoneModel* model = zone.brovanModel();
    if (!model) return false;
    const std::string required = model->GetInvestigationRequired(model->level + 1);
    return required.empty() || investigations.IsInvestigationUnlocked(required);
}

bool BrovanZoneDependenciesService::IsVaultCapacityEnough(const BrovanZoneController& zone) const {
    if (zone.Model().Template().zoneType == BrovanZonesConstants::VAULT_TYPE) return true;
    if (!currencies && container) currencies = container->TryResolve<Brovan::Currency::ICurrencyService>();
    const auto* money =
        currencies ? dynamic_cast<const Brovan::Currency::BrovanCurrencyController*>(currencies->MoneyController())
                   : nullptr;
    // Missing currencies or a money controller of another type also give 0, which lets the price
    // through.
    const double capacity = money ? money->CapacityService().CurrencyCapacity() : 0.0;
    // Only the price of level 1 is compared: with a capacity of 500, a price of 500 fits and 501
    // does not.
    return capacity <= 0.0 || zone.GetBuildMoneyCost(1) <= capacity;
}

// Null until the zone exists; once found, the pointer is kept and not looked up again.
Tamsel::Zones::ZoneController* BrovanZoneDependenciesService::Vault() const {
    if (!vault) vault = zones.Find(BrovanZonesConstants::VAULT_ID);
    return vault;
}

} // namespace Tamsel::Brovan::Game::Zones

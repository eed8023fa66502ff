#pragma once

#include "Modules/Zones/Runtime/Secondary/IZoneDependenciesService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
class ZoneController;
} // namespace Tamsel::Zones
namespace Tamsel::Brovan::Investigation {
class IInvestigationSystem;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}

namespace Tamsel::Brovan::Game::Zones {

// The next level's dependencies over the zones registry and the investigations, and the vault check over the
// money's capacity.
class BrovanZoneDependenciesService : public Brovan::Zones::IZoneDependenciesService {
public:
    BrovanZoneDependenciesService(const Tamsel::Zones::IZonesSystem& zones,
                                  const Brovan::Investigation::IInvestigationSystem& investigations,
                                  Brovan::Currency::ICurrencyService& currencies)
        : zones(zones), investigations(investigations), currencies(&currencies) {}
    explicit BrovanZoneDependenciesService(Platform::DI::DiContainer& container);

    bool AreAllDependenciesMet(const Brovan::Zones::BrovanZoneController& zone) const override;
    bool AreZoneDependenciesMet(const Brovan::Zones::BrovanZoneController& zone) const override;
    bool AreInvestigationDependenciesMet(const Brovan::Zones::BrovanZoneController& zone) const override;
    // A capacity of 0 or less sets no cap, so any price fits under it.
    bool IsVaultCapacityEnough(const Brovan::Zones::BrovanZoneController& zone) const override;

    // The money vault zone, looked up by its id until it is found.
    Tamsel::Zones::ZoneController* Vault() const;

private:
    const Tamsel::Zones::IZonesSystem& zones;
    const Brovan::Investigation::IInvestigationSystem& investigations;
    // The currencies are looked up when the vault is first asked about (the zones are made before them).
    mutable Brovan::Currency::ICurrencyService* currencies = nullptr;
    Platform::DI::DiContainer* container = nullptr;
    mutable Tamsel::Zones::ZoneController* vault = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones

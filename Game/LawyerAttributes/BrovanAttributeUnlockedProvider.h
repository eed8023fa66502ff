#pragma once

#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeUnlockedProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::Lawyers {

// A row waits for its required zone to be built; one whose zone the registry does not hold stays locked.
class BrovanAttributeUnlockedProvider : public Brovan::LawyerAttributes::IAttributeUnlockedProvider {
public:
    explicit BrovanAttributeUnlockedProvider(const Tamsel::Zones::IZonesSystem* zonesSystem)
        : zonesSystem(zonesSystem) {}
    explicit BrovanAttributeUnlockedProvider(Platform::DI::DiContainer& container);

    bool IsUnlocked(const Brovan::LawyerAttributes::AttributeStaticModel& attributeStaticModel) const override;

private:
    const Tamsel::Zones::IZonesSystem* zonesSystem;
};

} // namespace Tamsel::Brovan::Game::Lawyers

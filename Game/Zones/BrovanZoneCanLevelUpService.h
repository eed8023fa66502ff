#pragma once

#include "Modules/Zones/Runtime/Secondary/IZoneCanLevelUpService.h"

namespace Tamsel::Brovan::Game::Zones {

// Below its maximum, an unbuilt zone or one without improvements may level up; a built zone with
// improvements only once its current tier is complete and owes no prize (sold before the prize is claimed, the
// level would leave the tier behind).
class BrovanZoneCanLevelUpService : public Brovan::Zones::IZoneCanLevelUpService {
public:
    bool ZoneMeetRequirementsToLevelUp(const Brovan::Zones::BrovanZoneController& zone) const override;
};

} // namespace Tamsel::Brovan::Game::Zones

#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Brovan::Game::People {

// Starts a job of the zone `zoneId`, of the zone's own duration and effects, that the person hears of.
class PeopleStartZoneJob final : public BrovanPeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

    Platform::Fsm::MachineString zoneId;

private:
    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;
};

} // namespace Tamsel::Brovan::Game::People

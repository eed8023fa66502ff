#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Brovan::Game::People {

// Makes the person belong to the zone `zoneId`; a missing zone changes nothing.
class PeopleAssociateToZone final : public BrovanPeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

    Platform::Fsm::MachineString zoneId;

private:
    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;
};

} // namespace Tamsel::Brovan::Game::People

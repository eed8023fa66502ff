#pragma once

#include "packages/people/Runtime/Fsm/PeopleFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::People {

// Sends `eventNameToSend` to the machine of the zone `zoneId`'s view, when the view shows one.
class PeopleTrySendEventToZone final : public Tamsel::People::PeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Fsm::MachineString zoneId, eventNameToSend;

protected:
    void Step() override;

private:
    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;
};

} // namespace Tamsel::Brovan::Game::People

#pragma once

#include "packages/zones/Runtime/Fsm/ZoneFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

#include <vector>

namespace Tamsel::Brovan::Game::Zones {

// The base of the game's zone searches: the zone found goes to `storeZoneId`, else `onZoneNotFoundEvent` is
// sent and `storeZoneId` keeps its value; either way the action finishes at once.
class BrovanZoneFsmBaseAction : public Tamsel::Zones::ZoneFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;

    Platform::Fsm::MachineString storeZoneId;
    Platform::Fsm::EventName onZoneNotFoundEvent;

protected:
    // A uniformly drawn one of the matches when selectRandom, else the first.
    void Store(const std::vector<Tamsel::Zones::ZoneController*>& matches, bool selectRandom);
};

} // namespace Tamsel::Brovan::Game::Zones

#pragma once

#include "Game/Zones/Fsm/BrovanZoneFsmBaseAction.h"
#include "Modules/Zones/Runtime/Primary/eSlotType.h"

namespace Tamsel::Brovan::Game::Zones {

// A zone of a row type with a free slot of a type among its own slots.
class ZoneFindFreeByType final : public BrovanZoneFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineString zoneType;
    Brovan::Zones::eSlotType freeSlotType = Brovan::Zones::eSlotType::Point;
    Platform::Fsm::MachineBool selectRandom;
};

} // namespace Tamsel::Brovan::Game::Zones

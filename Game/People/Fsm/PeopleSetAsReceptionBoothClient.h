#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Brovan::Game::People {

// Seats the client at the reception booth `boothId`, when the booth has its receptionist.
class PeopleSetAsReceptionBoothClient final : public ClientFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

    Platform::Fsm::MachineString boothId;
    Platform::Fsm::EventName ReceptionistNotAvailable;

private:
    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;
};

} // namespace Tamsel::Brovan::Game::People

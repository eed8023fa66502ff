#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Brovan::Game::People {

// Hands the client to the office `zoneId` as its new client, when the office has its lawyer.
class ClientAssociateToOffice final : public ClientFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

    Platform::Fsm::MachineString zoneId;
    Platform::Fsm::EventName LawyerNotAvailable;

private:
    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;
};

} // namespace Tamsel::Brovan::Game::People

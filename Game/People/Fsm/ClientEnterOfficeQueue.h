#pragma once

#include "Game/People/Fsm/ClientFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Brovan::Game::People {

// Seats a client in the line of the office `officeId` at once (office lines seat their people on waiting
// slots): the client belongs to the office first, and is let go again when the line refuses it.
class ClientEnterOfficeQueue final : public ClientFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

    Platform::Fsm::MachineString officeId;
    Platform::Fsm::EventName onQueueFailedEvent, onQueueSuccessEvent;

private:
    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;
};

} // namespace Tamsel::Brovan::Game::People

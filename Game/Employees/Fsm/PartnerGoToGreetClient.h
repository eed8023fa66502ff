#pragma once

#include "Game/Employees/Fsm/PartnerFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Meets the case's client at the reception's talk point nearest to it.
class PartnerGoToGreetClient final : public PartnerFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    static constexpr const char* TYPE_RECEPTION = "Reception";

    Platform::Fsm::EventName clientNotFound, zoneNotFound, noTalkPointAvailable, clientSlotNotFound;
};

} // namespace Tamsel::Brovan::Game::Employees

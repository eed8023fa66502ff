#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Tells whether the worker's generator can make documents now. Without a generator it neither
// answers nor finishes.
class ManufacturerCanGenerateElement final : public BrovanPeopleFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::EventName yes, no;
};

} // namespace Tamsel::Brovan::Game::People

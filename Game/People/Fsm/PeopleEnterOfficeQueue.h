#pragma once

#include "Game/People/Fsm/PeopleEnterQueueBase.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Puts a client in the line of the office `officeId`, walking to it first; in the line, the client belongs to
// the office. It takes no deposit: the office does when it takes the client in.
class PeopleEnterOfficeQueue final : public PeopleEnterQueueBase {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

protected:
    Tamsel::Queue::QueueController* GetQueue() override;
    void OnQueueSuccess() override;

    Platform::Fsm::MachineString officeId;
};

} // namespace Tamsel::Brovan::Game::People

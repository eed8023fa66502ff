#pragma once

#include "Game/People/Fsm/PeopleEnterQueueBase.h"
#include "packages/queue/Runtime/Primary/QueueController.h"

namespace Tamsel::Brovan::Game::People {

// Puts a client in the reception's line, walking to it first; in the line, the client belongs to the
// reception.
class PeopleEnterReceptionQueue final : public PeopleEnterQueueBase {
public:
    void OnEnter() override;

protected:
    Tamsel::Queue::QueueController* GetQueue() override;
    void OnQueueSuccess() override;
};

} // namespace Tamsel::Brovan::Game::People

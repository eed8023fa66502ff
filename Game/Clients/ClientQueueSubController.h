#pragma once

#include "packages/queue/Runtime/Secondary/IQueueElement.h"

#include <string_view>

namespace Tamsel::Fsm {
class IFsm;
}
namespace Tamsel::People {
class PeopleNavigationSubController;
}

namespace Tamsel::Brovan::Game::Clients {

// A client's place in a queue, told to its machine; offered beside the people's own queue element, which the
// queues use.
class ClientQueueSubController : public Tamsel::Queue::IQueueElement {
public:
    ClientQueueSubController(Tamsel::Fsm::IFsm* fsm, Tamsel::People::PeopleNavigationSubController* navigation)
        : fsm(fsm), navigation(navigation) {}

    bool HasCustomTimeOut() const override { return false; }
    float GetCustomTimeOut() const override { return 0.0f; }
    // Walks to the place.
    void OnAssignQueuePosition(const glm::vec3& worldPoint) override;
    void OnFinishQueue() override;
    void OnCloseQueue() override;
    void OnQueueWaitTimeOut() override;
    void Dispose();

private:
    void Send(std::string_view eventName) const;

    Tamsel::Fsm::IFsm* fsm;
    Tamsel::People::PeopleNavigationSubController* navigation;
};

} // namespace Tamsel::Brovan::Game::Clients

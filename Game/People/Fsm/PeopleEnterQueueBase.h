#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "packages/people/Runtime/Secondary/IPeopleNavigationEventsListener.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Queue {
class QueueController;
}
namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::People {

// Walks the person to a queue's entry and, on arrival, puts it in the line. The line is asked again on
// arrival, so one that filled up or closed meanwhile refuses it then; a walk that never ends never reports.
class PeopleEnterQueueBase : public BrovanPeopleFsmBaseAction, public Tamsel::People::IPeopleNavigationEventsListener {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

    void OnTargetPointReached(Tamsel::People::PeopleController& person) override;
    void OnPathNodeReached(Tamsel::People::PeopleController&, const glm::vec3&) override {}
    void OnLookDirectionReached(Tamsel::People::PeopleController&) override {}
    void OnNavigationError(const std::string&) override {}

    Platform::Fsm::EventName onQueueFailedEvent, onQueueSuccessEvent;

protected:
    // The line to enter; null counts as refused.
    virtual Tamsel::Queue::QueueController* GetQueue() = 0;
    virtual void OnQueueSuccess() {}

    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;

private:
    void StopListening();

    Tamsel::Queue::QueueController* queue = nullptr;
    Brovan::People::BrovanPeopleController* listenedPerson = nullptr;
};

} // namespace Tamsel::Brovan::Game::People

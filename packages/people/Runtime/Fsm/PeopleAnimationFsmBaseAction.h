#pragma once

#include "packages/people/Runtime/Fsm/PeopleFsmBaseAction.h"
#include "packages/people/Runtime/Secondary/IPeopleAnimationEventsListener.h"

namespace Tamsel::People {

// The base of the actions that ask for an animation: they listen for its end and then send
// `onAnimationFinishedEvent` to their own machine.
class PeopleAnimationFsmBaseAction : public PeopleFsmBaseAction, public IPeopleAnimationEventsListener {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnAnimationFinished() override { SendEvent(onAnimationFinishedEvent); }

private:
    Platform::Fsm::EventName onAnimationFinishedEvent;
};

} // namespace Tamsel::People

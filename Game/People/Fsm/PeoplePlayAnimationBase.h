#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "packages/people/Runtime/Secondary/IPeopleAnimationEventsListener.h"
#include "Platform/Fsm/MachineValue.h"

#include <string>

namespace Tamsel::Brovan::Game::People {

// Plays an animation on the person and finishes; when the animation ends, sends `finishEvent` if
// `waitUntilFinish`. A later animation request takes the end report from this one.
class PeoplePlayAnimationBase : public BrovanPeopleFsmBaseAction,
                                public Tamsel::People::IPeopleAnimationEventsListener {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;
    void OnAnimationFinished() override;

    Platform::Fsm::MachineBool waitUntilFinish;
    Platform::Fsm::EventName finishEvent;

protected:
    virtual std::string AnimationName() = 0;
    // Plays the name on the person with this action as listener.
    void Play(const std::string& name);
};

} // namespace Tamsel::Brovan::Game::People

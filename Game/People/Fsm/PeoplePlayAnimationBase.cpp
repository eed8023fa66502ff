/*
 * Starts an animation under the name a subclass supplies and reports its end through an event.
 */
#include "Game/People/Fsm/PeoplePlayAnimationBase.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/people/Runtime/Primary/PeopleAnimationSubController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeoplePlayAnimationBase::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("waitUntilFinish", waitUntilFinish, false);
    parameters.Bind("finishEvent", finishEvent);
}

void PeoplePlayAnimationBase::OnEnter() {
    Play(AnimationName());
    // Finishes without waiting, whatever waitUntilFinish says; that flag is read only in
    // OnAnimationFinished, where it decides whether finishEvent is sent.
    Finish();
}

void PeoplePlayAnimationBase::Play(const std::string& name) {
    if (Person && Person->Animation()) Person->Animation()->PlayAnimation(name, this);
}

void PeoplePlayAnimationBase::OnAnimationFinished() {
    if (waitUntilFinish.Value()) SendEvent(finishEvent);
}

} // namespace Tamsel::Brovan::Game::People

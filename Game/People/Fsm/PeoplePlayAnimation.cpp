/*
 * Adds a name given by the graph to the shared animation action.
 */
#include "Game/People/Fsm/PeoplePlayAnimation.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeoplePlayAnimation::Bind(Platform::Fsm::ActionParameters& parameters) {
    // The base binds waitUntilFinish and finishEvent; without this call they stay unbound.
    PeoplePlayAnimationBase::Bind(parameters);
    parameters.Bind("animationName", animationName);
}

void PeoplePlayAnimation::OnEnter() { PeoplePlayAnimationBase::OnEnter(); }

} // namespace Tamsel::Brovan::Game::People

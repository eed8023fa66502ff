/*
 * Takes the animation name from the person's current request when that request is an animation
 * request.
 */
#include "Game/People/Fsm/PeoplePlayRequestedAnimation.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleAnimationRequest.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeoplePlayRequestedAnimation::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeoplePlayAnimationBase::Bind(parameters);
}

void PeoplePlayRequestedAnimation::OnEnter() { PeoplePlayAnimationBase::OnEnter(); }

std::string PeoplePlayRequestedAnimation::AnimationName() {
    const auto* requests = Person ? Person->Requests() : nullptr;
    // The current request may be of another kind, such as a move request; the cast then gives
    // null.
    const auto* request =
        requests ? dynamic_cast<const Brovan::People::PeopleAnimationRequest*>(requests->TargetRequest().get())
                 : nullptr;
    // Without an animation request "none" is still passed to Play, unlike in
    // PeoplePlayCurrentSlotAnimation, which skips it.
    return request ? request->stateName : std::string("none");
}

} // namespace Tamsel::Brovan::Game::People

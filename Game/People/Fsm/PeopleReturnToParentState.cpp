/*
 * Hands control from a sub-machine back to the person's root machine, by disabling the one and
 * raising an event on the other. It finishes in the same call, also when there is no root and the
 * event is just logged as an error.
 */
#include "Game/People/Fsm/PeopleReturnToParentState.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fsm/ActionParameters.h"

#include <string>

namespace Tamsel::Brovan::Game::People {

void PeopleReturnToParentState::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("eventToSend", eventToSend, std::string(RETURN_TO_PARENT));
}

void PeopleReturnToParentState::OnEnter() {
    Platform::Engine::SceneObject* object = owner();
    // This has to come before the send: while this machine is still enabled below the root, the
    // root would not take the event itself.
    if (auto* own = object ? object->GetComponent<::Tamsel::Fsm::IFsm>() : nullptr) own->Disable();
    ::Tamsel::Fsm::IFsm* root = Person ? Person->Fsm() : nullptr;
    if (root)
        root->SendEvent(eventToSend.Value());
    else
        Platform::Engine::Log::Error("#People# " + actionName() + " found no root machine of a person to send " +
                                     eventToSend.Value());
    Finish();
}

} // namespace Tamsel::Brovan::Game::People

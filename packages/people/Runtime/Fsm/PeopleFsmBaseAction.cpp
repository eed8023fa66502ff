/*
 * Runs the shared course of a people action: bind the id, resolve the people system, then look up
 * the person on entry and call the derived Step.
 */
#include "packages/people/Runtime/Fsm/PeopleFsmBaseAction.h"

#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Fsm/ActionParameters.h"

#include <string>

namespace Tamsel::People {

void PeopleFsmBaseAction::Bind(Platform::Fsm::ActionParameters& parameters) { parameters.Bind("peopleId", peopleId); }

void PeopleFsmBaseAction::Inject(Platform::DI::DiContainer& container) {
    peopleSystem = container.TryResolve<IPeopleSystem>();
}

void PeopleFsmBaseAction::OnEnter() {
    const std::int32_t id = peopleId.Value();
    // An unresolved system ends in the same logged error as an unknown id, so Step can use both
    // pointers unchecked.
    Person = peopleSystem ? peopleSystem->Find(id) : nullptr;
    if (!Person)
        Platform::Engine::Log::Error("Unable to find people with id " + std::to_string(id) + ". Action " +
                                     actionName() + " wont execute.");
    else
        Step();
    Finish();
}

} // namespace Tamsel::People

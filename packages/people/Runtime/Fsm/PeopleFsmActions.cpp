/*
 * Ties each concrete people action to the text name by which the state-machine graphs find it.
 */
#include "packages/people/Runtime/Fsm/PeopleFsmActions.h"

#include "packages/people/Runtime/Fsm/PeopleChangeAnimationState.h"
#include "packages/people/Runtime/Fsm/PeopleDespawn.h"
#include "packages/people/Runtime/Fsm/PeopleMoveToPoint.h"
#include "packages/people/Runtime/Fsm/PeopleRotate.h"
#include "packages/people/Runtime/Fsm/PeopleSendEvent.h"
#include "packages/people/Runtime/Fsm/PeopleSendStringData.h"
#include "packages/people/Runtime/Fsm/PeopleStopMoving.h"
#include "packages/people/Runtime/Fsm/PeopleTriggerAnimation.h"
#include "Platform/Fsm/ActionRegistry.h"

namespace Tamsel::People {

// The strings are independent of the class names: a class can be renamed freely, but a changed
// string no longer matches the graphs that use it. PeopleFsmBaseAction and
// PeopleAnimationFsmBaseAction are left out because both leave Step pure and cannot be created.
void RegisterPeopleFsmActions() {
    using Platform::Fsm::ActionRegistry;
    ActionRegistry::Register<PeopleMoveToPoint>("PeopleMoveToPoint");
    ActionRegistry::Register<PeopleRotate>("PeopleRotate");
    ActionRegistry::Register<PeopleStopMoving>("PeopleStopMoving");
    ActionRegistry::Register<PeopleSendEvent>("PeopleSendEvent");
    ActionRegistry::Register<PeopleSendStringData>("PeopleSendStringData");
    ActionRegistry::Register<PeopleTriggerAnimation>("PeopleTriggerAnimation");
    ActionRegistry::Register<PeopleChangeAnimationState>("PeopleChangeAnimationState");
    ActionRegistry::Register<PeopleDespawn>("PeopleDespawn");
}

} // namespace Tamsel::People

/*
 * Sends the person walking to a point, with an optional speed change and final rotation.
 */
#include "packages/people/Runtime/Fsm/PeopleMoveToPoint.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::People {

void PeopleMoveToPoint::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeopleFsmBaseAction::Bind(parameters);
    parameters.Bind("worldPoint", worldPoint);
    // From here on the parameters have defaults, so a graph may give just the point: no turn, no
    // speed change. The quaternion takes w first, which makes the default the identity.
    parameters.Bind("hasToLook", hasToLook, false);
    parameters.Bind("rotation", rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    parameters.Bind("hasToChangeSpeed", hasToChangeSpeed, false);
    parameters.Bind("speed", speed, 0.0f);
}

void PeopleMoveToPoint::Step() {
    // The speed is set before the walk is ordered. A person without a view keeps its speed but
    // still walks.
    if (hasToChangeSpeed.Value())
        if (IPeopleView* view = Person->BaseView()) view->SetSpeed(speed.Value());
    PeopleNavigationSubController* navigation = Person->Navigation();
    if (!navigation) return;
    if (hasToLook.Value())
        navigation->MoveTo(worldPoint.Value(), rotation.Value());
    else
        navigation->MoveTo(worldPoint.Value());
}

} // namespace Tamsel::People

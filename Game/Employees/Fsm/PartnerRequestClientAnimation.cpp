/*
 * Asks the client of the partner's case to play the animation named in the graph, or sends
 * clientNotFound when there is no client. isOneShot defaults to false, and the action finishes
 * without waiting for the animation.
 */
#include "Game/Employees/Fsm/PartnerRequestClientAnimation.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::Employees {

void PartnerRequestClientAnimation::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("animationName", animationName);
    parameters.Bind("isOneShot", isOneShot, false);
    parameters.Bind("clientNotFound", clientNotFound);
}

void PartnerRequestClientAnimation::OnEnter() {
    if (Brovan::People::BrovanPeopleController* client = GetAssociatedClient())
        RequestAnimation(*client, animationName.Value(), isOneShot.Value());
    else
        SendEvent(clientNotFound);
    Finish();
}

} // namespace Tamsel::Brovan::Game::Employees

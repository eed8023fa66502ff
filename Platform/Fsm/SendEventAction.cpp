/*
 * Sends the bound event unless its value is empty, then finishes in either case, after the send.
 */
#include "Platform/Fsm/SendEventAction.h"

#include "Platform/Fsm/ActionParameters.h"

namespace Platform::Fsm {

void SendEventAction::Bind(ActionParameters& parameters) { parameters.Bind("event", event); }

void SendEventAction::OnEnter() {
    if (!event.Value().empty()) Action::SendEvent(event.Value());
    Finish();
}

} // namespace Platform::Fsm

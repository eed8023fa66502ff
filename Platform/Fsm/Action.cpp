/*
 * Gives the action hooks their default bodies and passes an action's events, clock and owner
 * requests on to its machine, which must be set before those calls.
 */
#include "Platform/Fsm/Action.h"

#include "Platform/Fsm/Machine.h"

namespace Platform::Fsm {

void Action::Bind(ActionParameters&) {}

void Action::Inject(DI::DiContainer&) {}

void Action::OnUpdate() { updates = false; }

void Action::Finish() {
    // A call while inactive or a repeated call is ignored, so the machine is not told twice. The
    // flag is set before the machine is notified, so IsFinished() already holds inside
    // OnActionFinished.
    if (!active || finished) return;
    finished = true;
    machine_->OnActionFinished(*this);
}

Engine::SceneObject* Action::owner() const { return machine_->owner(); }

void Action::SendEvent(std::string_view event) { machine_->SendEvent(event); }

void Action::SendEvent(const EventName& event) {
    if (!event.IsNone()) machine_->SendEvent(event.Name());
}

float Action::DeltaTime() const { return machine_->DeltaTime(); }

float Action::UnscaledDeltaTime() const { return machine_->UnscaledDeltaTime(); }

} // namespace Platform::Fsm

/*
 * Forwards a person's animation requests to the animator of the bound view and passes the end
 * notice back to whoever asked last. BindView makes this object the view's animation listener; a
 * request then stores its own listener and drives the animator. Without a view or an animator the
 * request still replaces the listener, but nothing plays.
 */
#include "packages/people/Runtime/Primary/PeopleAnimationSubController.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "Platform/Engine/Animator.h"

namespace Tamsel::People {

void PeopleAnimationSubController::BindView(IPeopleView& value) {
    view = &value;
    view->ListenToAnimationEvents(*this);
}

void PeopleAnimationSubController::UnbindView() {
    if (view) view->StopListeningToAnimationEvents();
    view = nullptr;
}

void PeopleAnimationSubController::SetMovementSpeed(float speed) {
    if (Platform::Engine::Animator* animator = view ? view->Animator() : nullptr) animator->SetFloat(WALK_SPEED, speed);
}

void PeopleAnimationSubController::PlayAnimation(std::string_view animationName,
                                                 IPeopleAnimationEventsListener* value) {
    // Stored before the animator is driven, so a notice raised during the call would already find
    // the new listener.
    listener = value;
    if (Platform::Engine::Animator* animator = view ? view->Animator() : nullptr)
        animator->Play(animationName, 0, 0.0f);
}

void PeopleAnimationSubController::PlayOneShotAnimation(std::string_view triggerName,
                                                        IPeopleAnimationEventsListener* value) {
    listener = value;
    if (Platform::Engine::Animator* animator = view ? view->Animator() : nullptr) animator->SetTrigger(triggerName);
}

void PeopleAnimationSubController::EnableState(std::string_view parameterName, IPeopleAnimationEventsListener* value) {
    listener = value;
    if (Platform::Engine::Animator* animator = view ? view->Animator() : nullptr)
        animator->SetBool(parameterName, true);
}

void PeopleAnimationSubController::DisableState(std::string_view parameterName, IPeopleAnimationEventsListener* value) {
    listener = value;
    if (Platform::Engine::Animator* animator = view ? view->Animator() : nullptr)
        animator->SetBool(parameterName, false);
}

void PeopleAnimationSubController::OnAnimationFinished() {
    // The listener may ask for this person's despawn, which would free this object too; the scope
    // holds that back until the method ends.
    const PeopleController::DispatchScope scope(people);
    IPeopleAnimationEventsListener* told = listener;
    // Cleared before the listener is told: one that starts another animation from its notice
    // registers again, and clearing afterwards would wipe that.
    listener = nullptr;
    if (told) told->OnAnimationFinished();
}

} // namespace Tamsel::People

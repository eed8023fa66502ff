/*
 * Turns the end of an animator state into a call on the bubble that the animated object belongs
 * to. The state behaviour sorts the ended state by name and calls the animation-events components
 * on the animator's object. Each of those looks up its bubble and forwards the call, or does
 * nothing when there is none.
 */
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleViewAnimationEvents.h"

#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleView.h"
#include "Platform/Engine/Animator.h"

namespace Tamsel::Brovan::Game::Employees {

DeliveryWorkerDocumentsBubbleView* DeliveryWorkerDocumentsBubbleViewAnimationEvents::Bubble() const {
    return gameObject().GetComponentInParent<DeliveryWorkerDocumentsBubbleView>();
}

void DeliveryWorkerDocumentsBubbleViewAnimationEvents::OnAppearAnimationFinished() {
    if (DeliveryWorkerDocumentsBubbleView* bubble = Bubble()) bubble->OnAppearAnimationFinished();
}

void DeliveryWorkerDocumentsBubbleViewAnimationEvents::OnDissapearAnimationFinished() {
    if (DeliveryWorkerDocumentsBubbleView* bubble = Bubble()) bubble->OnDissapearAnimationFinished();
}

void DeliveryWorkerDocumentsBubbleClipEvent::OnStateExit(Platform::Engine::Animator& animator,
                                                         const Platform::Engine::AnimatorStateInfo& stateInfo, int) {
    // A clip cut short by another trigger did not reach its event.
    if (stateInfo.length > 0.0f && stateInfo.normalizedTime < 1.0f) return;
    // Reached with normalizedTime at 1 or more, or by a state of length 0, whose time is not
    // looked at. A state of length 0.5 left at 0.6 has already returned above.
    const bool appeared = stateInfo.IsName(DeliveryWorkerDocumentsBubbleView::APPEAR_TRIGGER);
    const bool disappeared = stateInfo.IsName(DeliveryWorkerDocumentsBubbleView::DISSAPEAR_TRIGGER);
    if (!appeared && !disappeared) return;
    for (auto* events : animator.gameObject().GetComponents<DeliveryWorkerDocumentsBubbleViewAnimationEvents>()) {
        if (appeared) events->OnAppearAnimationFinished();
        if (disappeared) events->OnDissapearAnimationFinished();
    }
}

} // namespace Tamsel::Brovan::Game::Employees

#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/StateMachineBehaviour.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::Employees {

class DeliveryWorkerDocumentsBubbleView;

// On the bubble's animated object: hands the animator's two clip events to the bubble.
class DeliveryWorkerDocumentsBubbleViewAnimationEvents final
    : public Platform::Engine::ClonableComponent<DeliveryWorkerDocumentsBubbleViewAnimationEvents> {
public:
    static void DescribeFields(Platform::Fields::Fields<DeliveryWorkerDocumentsBubbleViewAnimationEvents>&) {}

    void OnAppearAnimationFinished();
    void OnDissapearAnimationFinished();

private:
    // The bubble on this object or above it.
    DeliveryWorkerDocumentsBubbleView* Bubble() const;
};

// Placed on the "Appear" and "Dissapear" states of the bubble's animator: the end of either clip is its event,
// told to the animation-events components of the animator's object.
class DeliveryWorkerDocumentsBubbleClipEvent final : public Platform::Engine::StateMachineBehaviour {
public:
    void OnStateExit(Platform::Engine::Animator& animator, const Platform::Engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

} // namespace Tamsel::Brovan::Game::Employees

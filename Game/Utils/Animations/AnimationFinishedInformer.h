#pragma once

#include "Platform/Engine/StateMachineBehaviour.h"

namespace Tamsel::Brovan::Game::Utils::Animations {

// Placed on animator states: when such a state is left, the IAnimationFinishedListener components of the
// animator's object (or, when it has none, of its ancestors) are told that the animation finished.
class AnimationFinishedInformer final : public Platform::Engine::StateMachineBehaviour {
public:
    void OnStateExit(Platform::Engine::Animator& animator, const Platform::Engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

} // namespace Tamsel::Brovan::Game::Utils::Animations

/*
 * Passes the exit of an animator state to the listeners that the shared NotifyAnimationFinished
 * template finds from the animator's object; state info and layer are ignored.
 */
#include "Game/Utils/Animations/AnimationFinishedInformer.h"

#include "Game/Utils/Animations/AnimationFinishedNotifier.h"
#include "Game/Utils/Animations/IAnimationFinishedListener.h"

namespace Tamsel::Brovan::Game::Utils::Animations {

void AnimationFinishedInformer::OnStateExit(Platform::Engine::Animator& animator,
                                            const Platform::Engine::AnimatorStateInfo&, int) {
    NotifyAnimationFinished<IAnimationFinishedListener>(animator);
}

} // namespace Tamsel::Brovan::Game::Utils::Animations

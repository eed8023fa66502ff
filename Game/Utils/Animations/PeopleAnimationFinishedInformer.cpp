/*
 * Passes the exit of an animator state to listeners of the people package.
 */
#include "Game/Utils/Animations/PeopleAnimationFinishedInformer.h"

#include "Game/Utils/Animations/AnimationFinishedNotifier.h"
#include "packages/people/Runtime/Secondary/IPeopleAnimationEventsListener.h"

namespace Tamsel::Brovan::Game::Utils::Animations {

void PeopleAnimationFinishedInformer::OnStateExit(Platform::Engine::Animator& animator,
                                                  const Platform::Engine::AnimatorStateInfo&, int) {
    // The type comes from the People namespace; components of the like-named interface in
    // Utils::Animations are not found.
    NotifyAnimationFinished<People::IPeopleAnimationEventsListener>(animator);
}

} // namespace Tamsel::Brovan::Game::Utils::Animations

#include "Game/Utils/Animations/PeopleAnimationFinishedInformer.h"

#include "Game/Utils/Animations/AnimationFinishedNotifier.h"
#include "Game/Utils/Animations/IPeopleAnimationEventsListener.h"

namespace Tamsel::Brovan::Game::Utils::Animations {

void PeopleAnimationFinishedInformer::OnStateExit(Platform::Engine::Animator& animator,
                                                 const Platform::Engine::AnimatorStateInfo&, int) {
    NotifyAnimationFinished<IPeopleAnimationEventsListener>(animator);
}

} // namespace Tamsel::Brovan::Game::Utils::Animations

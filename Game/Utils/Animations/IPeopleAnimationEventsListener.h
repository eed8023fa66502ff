#pragma once

namespace Tamsel::Brovan::Game::Utils::Animations {

// A component of a character's view told when an animator state that carries a
// PeopleAnimationFinishedInformer is left.
class IPeopleAnimationEventsListener {
public:
    virtual ~IPeopleAnimationEventsListener() = default;
    virtual void OnAnimationFinished() = 0;
};

} // namespace Tamsel::Brovan::Game::Utils::Animations

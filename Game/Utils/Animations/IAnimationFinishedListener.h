#pragma once

namespace Tamsel::Brovan::Game::Utils::Animations {

// A component told when an animator state that carries an AnimationFinishedInformer is left.
class IAnimationFinishedListener {
public:
    virtual ~IAnimationFinishedListener() = default;
    virtual void OnAnimationFinished() = 0;
};

} // namespace Tamsel::Brovan::Game::Utils::Animations

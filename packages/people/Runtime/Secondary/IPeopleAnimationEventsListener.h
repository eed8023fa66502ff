#pragma once

namespace Tamsel::People {

// Told that an animation ended: a character view's component, when an animator state that carries a
// PeopleAnimationFinishedInformer is left, and whoever asked a person for an animation.
class IPeopleAnimationEventsListener {
public:
    virtual ~IPeopleAnimationEventsListener() = default;
    virtual void OnAnimationFinished() = 0;
};

} // namespace Tamsel::People

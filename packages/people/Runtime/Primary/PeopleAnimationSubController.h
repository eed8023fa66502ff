#pragma once

#include "packages/people/Runtime/Secondary/IPeopleAnimationEventsListener.h"

#include <string_view>

namespace Tamsel::People {

class IPeopleView;
class PeopleController;

// A person's animator over its view, with one pending listener for the end of an animation: each request
// replaces the listener, and the end tells the most recent requester only, once.
class PeopleAnimationSubController : public IPeopleAnimationEventsListener {
public:
    static constexpr const char* WALK_SPEED = "walk_speed";

    explicit PeopleAnimationSubController(PeopleController& people) : people(people) {}
    PeopleAnimationSubController(const PeopleAnimationSubController&) = delete;
    PeopleAnimationSubController& operator=(const PeopleAnimationSubController&) = delete;

    void BindView(IPeopleView& value);
    void UnbindView();

    void SetMovementSpeed(float speed);
    // The animator state on layer 0 from its start.
    void PlayAnimation(std::string_view animationName, IPeopleAnimationEventsListener* listener);
    void PlayOneShotAnimation(std::string_view triggerName, IPeopleAnimationEventsListener* listener);
    void EnableState(std::string_view parameterName, IPeopleAnimationEventsListener* listener);
    void DisableState(std::string_view parameterName, IPeopleAnimationEventsListener* listener);

    void OnAnimationFinished() override;

    IPeopleAnimationEventsListener* PendingListener() const { return listener; }

private:
    PeopleController& people;
    IPeopleView* view = nullptr;
    IPeopleAnimationEventsListener* listener = nullptr;
};

} // namespace Tamsel::People

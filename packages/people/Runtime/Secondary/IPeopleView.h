#pragma once

#include "packages/walk/Runtime/Primary/INavigationUnit.h"
#include "packages/walk/Runtime/Secundary/INavigationEventsListener.h"

namespace Platform::Engine {
class Animator;
}
namespace Tamsel::Fsm {
class IFsm;
}
namespace Tamsel::Walk {
class UnitWalkController;
class UnitWalkSystem;
} // namespace Tamsel::Walk

namespace Tamsel::People {

class IPeopleAnimationEventsListener;

// A person's body in the world, taken from a views pool while the person is in the world: the unit the walk
// module moves and the listener of its walk, which it passes on to the person's navigation.
class IPeopleView : public Walk::INavigationUnit, public Walk::INavigationEventsListener {
public:
    // The view's state machine; nullptr when it has none.
    virtual ::Tamsel::Fsm::IFsm* Fsm() const = 0;
    // The unit's walk controller; nullptr before Initialize.
    virtual ::Tamsel::Walk::UnitWalkController* Walk() const = 0;
    // The animator of the visible body; nullptr when it has none.
    virtual ::Platform::Engine::Animator* Animator() const = 0;
    // Readies the walk with the walk system (nullptr: the view does not walk).
    virtual void Initialize(::Tamsel::Walk::UnitWalkSystem* walkSystem) = 0;
    virtual void Dispose() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // At most one of each; a second replaces the first.
    virtual void ListenToNavigationEvents(::Tamsel::Walk::INavigationEventsListener& listener) = 0;
    virtual void StopListeningToNavigationEvents() = 0;
    virtual void ListenToAnimationEvents(IPeopleAnimationEventsListener& animationListener) = 0;
    virtual void StopListeningToAnimationEvents() = 0;
};

} // namespace Tamsel::People

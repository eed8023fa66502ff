#pragma once

#include "packages/people/Runtime/Primary/PeopleAnimationSubController.h"
#include "packages/people/Runtime/Primary/PeopleModel.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/people/Runtime/Primary/PeopleSubControllerFactories.h"
#include "packages/people/Runtime/Primary/PeopleTimedJobSubController.h"
#include "Platform/Common/Object.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Tamsel::Fsm {
class IFsm;
}
namespace Tamsel::Walk {
class UnitWalkSystem;
}

namespace Tamsel::People {

class IPeopleView;
class IPeopleViewsPoolService;

// One person: its model, the view it holds while it is in the world, and its navigation, animation and timed
// job. The game's controllers specialise it through the hooks, which are empty here.
//
// Whatever reaches the person from outside (its tick, an event, a walk, turn or animation notice) runs inside
// a dispatch (Dispatch()); the registry carries out a despawn asked during one when it ends, so that the
// person is never freed under its own call.
class PeopleController : public Platform::Object {
public:
    PeopleController() = default;
    ~PeopleController() override;
    PeopleController(const PeopleController&) = delete;
    PeopleController& operator=(const PeopleController&) = delete;

    // The views pool, the walk system and the sub-controllers' factories; a missing one is left null (a
    // sub-controller is then made directly, and without a walk system the person does not walk).
    void Inject(Platform::DI::DiContainer& container);

    // Once: a second model is refused and logged.
    void SetModel(std::unique_ptr<PeopleModel> value);
    // The model; only a controller without one (refused by the registry) has none.
    PeopleModel& Model() const { return *model; }
    bool HasModel() const { return model != nullptr; }
    std::int32_t Id() const;

    // The view while the person is in the world, else nullptr.
    IPeopleView* BaseView() const { return baseView; }
    // The view's state machine; nullptr without a view.
    Fsm::IFsm* Fsm() const;
    PeopleNavigationSubController* Navigation() const { return navigation.get(); }
    PeopleAnimationSubController* Animation() const { return animation.get(); }
    PeopleTimedJobSubController* TimedJob() const { return timedJob.get(); }

    // Builds the sub-controllers (again: the earlier ones are unbound from the view first, and the new ones
    // bound to it when the person is in the world).
    void Initialize();
    void Dispose();
    // Takes a view from the pool by the row's type and enables the machine; nothing when a view is held.
    void SpawnInWorld();
    // Returns the view to the pool; the person stays registered.
    void DespawnFromWorld();
    void Tick(float deltaTime);
    // To the view's machine; nothing without a view.
    void SendEvent(std::string_view eventName);

    // A call from outside into the person; the last one to end runs what waits for the person to be idle.
    class DispatchScope {
    public:
        explicit DispatchScope(PeopleController& person);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        PeopleController& person;
    };
    [[nodiscard]] DispatchScope Dispatch() { return DispatchScope(*this); }
    bool IsDispatching() const { return dispatchDepth > 0; }
    // Runs `action` when the dispatch under way ends (at once when there is none); it may free the person.
    void WhenIdle(std::function<void()> action);

protected:
    virtual void TickInternal(float deltaTime);
    virtual void InitializeInternal();
    virtual void DisposeInternal();
    virtual void SpawnInWorldInternal();
    virtual void DespawnFromWorldInternal();
    virtual void InitializeViewInternal(IPeopleView& view);
    virtual void DisposeViewInternal(IPeopleView* view);

    IPeopleViewsPoolService* viewsPool = nullptr;
    Walk::UnitWalkSystem* walkSystem = nullptr;

private:
    void BindSubControllers(IPeopleView& view);
    void UnbindSubControllers(IPeopleView& view);

    std::unique_ptr<PeopleModel> model;
    PeopleNavigationFactory* navigationFactory = nullptr;
    PeopleAnimationFactory* animationFactory = nullptr;
    PeopleTimedJobFactory* timedJobFactory = nullptr;
    IPeopleView* baseView = nullptr;
    std::unique_ptr<PeopleNavigationSubController> navigation;
    std::unique_ptr<PeopleAnimationSubController> animation;
    std::unique_ptr<PeopleTimedJobSubController> timedJob;
    int dispatchDepth = 0;
    std::function<void()> whenIdle;
};

} // namespace Tamsel::People

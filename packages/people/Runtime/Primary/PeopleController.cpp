/*
 * Runs the life of one person: its wiring, its sub-controllers, the view it borrows from the pool,
 * and the delaying of work that may free it. Inject and SetModel come first, then Initialize, then
 * SpawnInWorld and DespawnFromWorld as needed, and Dispose last. The held view is the shared
 * state: the state machine is reached through it and the sub-controllers are bound to it. Tick and
 * SendEvent open dispatch scopes, which count nested calls.
 */
#include "packages/people/Runtime/Primary/PeopleController.h"

#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/people/Runtime/Primary/PeopleAnimationSubController.h"
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"
#include "packages/people/Runtime/Primary/PeopleTimedJobSubController.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "packages/people/Runtime/Secondary/IPeopleViewsPoolService.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "Platform/Engine/Log.h"

#include <string>
#include <utility>

namespace Tamsel::People {

using Platform::Engine::Log;

namespace {

// Through the container's factory when there is one, else directly.
template <class T, class F>
std::unique_ptr<T> Make(F* factory, PeopleController& person) {
    return factory ? factory->Create(person) : std::make_unique<T>(person);
}

} // namespace

PeopleController::~PeopleController() = default;

void PeopleController::Inject(Platform::DI::DiContainer& container) {
    viewsPool = container.TryResolve<IPeopleViewsPoolService>();
    walkSystem = container.TryResolve<Walk::UnitWalkSystem>();
    navigationFactory = container.TryResolve<PeopleNavigationFactory>();
    animationFactory = container.TryResolve<PeopleAnimationFactory>();
    timedJobFactory = container.TryResolve<PeopleTimedJobFactory>();
}

void PeopleController::SetModel(std::unique_ptr<PeopleModel> value) {
    // A refused model is destroyed on return, since it was taken by value; the first one stays.
    if (model) {
        Log::Error("ERROR: Trying to set model twice in PeopleController. Model id:" + std::to_string(model->id));
        return;
    }
    model = std::move(value);
}

std::int32_t PeopleController::Id() const { return model ? model->id : 0; }

Fsm::IFsm* PeopleController::Fsm() const { return baseView ? baseView->Fsm() : nullptr; }

void PeopleController::Initialize() {
    // Built again for a person that is there already: the old ones let go of the view before they go.
    if (baseView) UnbindSubControllers(*baseView);
    navigation = Make<PeopleNavigationSubController>(navigationFactory, *this);
    animation = Make<PeopleAnimationSubController>(animationFactory, *this);
    timedJob = Make<PeopleTimedJobSubController>(timedJobFactory, *this);
    if (baseView) BindSubControllers(*baseView);
    // Last, so that the hook finds the three sub-controllers built and, when a view is held, bound
    // to it.
    InitializeInternal();
}

void PeopleController::Dispose() {
    DisposeInternal();
    // Before DespawnFromWorld, because navigation finds the walk controller through the held view.
    // The sub-controllers are reset only after it, because unbinding still needs them.
    if (navigation) navigation->Dispose();
    if (timedJob) timedJob->DropJob();
    DespawnFromWorld();
    navigation.reset();
    animation.reset();
    timedJob.reset();
}

void PeopleController::SpawnInWorld() {
    if (baseView) return;
    // The model must be set by now; the template is read without a check.
    const std::string& type = model->Template().type;
    IPeopleView* view = viewsPool ? viewsPool->Spawn(type) : nullptr;
    if (!view) {
        Log::Error("Failed to spawn people " + std::to_string(Id()) + " of type " + type + " using the pool");
        return;
    }
    // Set before the hooks and the binding, so that whatever asks for BaseView() from there finds
    // the view.
    baseView = view;
    InitializeViewInternal(*view);
    view->Initialize(walkSystem);
    // The machine gets the id before it is enabled, so what runs on enabling can already read it.
    if (Fsm::IFsm* fsm = view->Fsm()) fsm->SetInt("PeopleId", Id());
    BindSubControllers(*view);
    SpawnInWorldInternal();
    // Asked afresh: if the hook above took the person out of the world again, this is null and
    // nothing is enabled.
    if (Fsm::IFsm* fsm = Fsm()) fsm->Enable();
}

void PeopleController::DespawnFromWorld() {
    // This hook and the next run even when no view is held, so an override must accept a null
    // view.
    DisposeViewInternal(baseView);
    DespawnFromWorldInternal();
    if (Fsm::IFsm* fsm = Fsm()) fsm->Disable();
    IPeopleView* view = baseView;
    if (!view) return;
    UnbindSubControllers(*view);
    view->Dispose();
    // Cleared before the view goes back, so the person already counts as out of the world while
    // the pool handles it.
    baseView = nullptr;
    if (viewsPool) viewsPool->Despawn(*view);
}

void PeopleController::Tick(float deltaTime) {
    // Keeps the person alive for the hook below even when the machine has just asked for its
    // despawn.
    const DispatchScope scope(*this);
    if (Fsm::IFsm* fsm = Fsm()) fsm->Tick(deltaTime);
    TickInternal(deltaTime);
}

void PeopleController::SendEvent(std::string_view eventName) {
    const DispatchScope scope(*this);
    if (Fsm::IFsm* fsm = Fsm()) fsm->SendEvent(eventName);
}

void PeopleController::BindSubControllers(IPeopleView& view) {
    if (navigation) navigation->BindView(view);
    if (animation) animation->BindView(view);
}

void PeopleController::UnbindSubControllers(IPeopleView& view) {
    if (navigation) navigation->UnbindView(view);
    if (animation) animation->UnbindView();
}

void PeopleController::WhenIdle(std::function<void()> action) {
    if (!IsDispatching()) {
        action();
        return;
    }
    // One slot only: a later action replaces one still waiting.
    whenIdle = std::move(action);
}

PeopleController::DispatchScope::DispatchScope(PeopleController& person) : person(person) { ++person.dispatchDepth; }

PeopleController::DispatchScope::~DispatchScope() {
    // A tick whose machine calls SendEvent takes the depth to 2; the inner scope brings it back to
    // 1 and returns, and the outer one reaches 0 and runs the action.
    if (--person.dispatchDepth > 0 || !person.whenIdle) return;
    // The action may free the person: nothing of it is touched afterwards.
    const std::function<void()> action = std::move(person.whenIdle);
    // A moved-from std::function has an unspecified state, so the slot is emptied explicitly.
    person.whenIdle = nullptr;
    action();
}

void PeopleController::TickInternal(float) {}
void PeopleController::InitializeInternal() {}
void PeopleController::DisposeInternal() {}
void PeopleController::SpawnInWorldInternal() {}
void PeopleController::DespawnFromWorldInternal() {}
void PeopleController::InitializeViewInternal(IPeopleView&) {}
void PeopleController::DisposeViewInternal(IPeopleView*) {}

} // namespace Tamsel::People

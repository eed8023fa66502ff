/*
 * Gives a person a body made of scene components: the walking unit's position and rotation are the
 * object's transform, and walk and animation notices go to whichever listener is set, or nowhere.
 * The parts are searched for on first use and cached, so the accessors share one lookup until
 * Initialize starts a new one. Walk() gives nullptr until the first Initialize builds the
 * controller, which is then kept.
 */
#include "packages/people/Runtime/Secondary/PeopleDefaultView.h"

#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/walk/Runtime/UnitWalkController.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/PathFinding/PathRequester.h"

namespace Tamsel::People {

namespace {
constexpr const char* IS_MOVING = "isMoving";
}

// Listeners, cached parts and the walk controller stay at their defaults, because they are tied to
// the original's object: a clone finds its own parts and makes its own controller in Initialize.
PeopleDefaultView::PeopleDefaultView(const PeopleDefaultView& other)
    : ClonableComponent(other), IPeopleView(other), IPeopleAnimationEventsListener(other),
      movementSpeed(other.movementSpeed), rotationSpeed(other.rotationSpeed) {}

PeopleDefaultView::~PeopleDefaultView() = default;

void PeopleDefaultView::FindParts() const {
    if (partsFound) return;
    partsFound = true;
    fsm = gameObject().GetComponentInChildren<::Tamsel::Fsm::IFsm>(true);
    fsmComponent = dynamic_cast<Platform::Engine::Component*>(fsm);
    animator = gameObject().GetComponentInChildren<::Platform::Engine::Animator>(true);
    seeker = gameObject().GetComponentInChildren<Platform::PathFinding::PathRequester>(true);
}

::Tamsel::Fsm::IFsm* PeopleDefaultView::Fsm() const {
    FindParts();
    // The raw interface pointer is handed out only while the Ref to its component holds; a state
    // machine that is not a Component counts as none.
    return fsmComponent ? fsm : nullptr;
}

::Platform::Engine::Animator* PeopleDefaultView::Animator() const {
    FindParts();
    return animator.Get();
}

Platform::PathFinding::PathRequester* PeopleDefaultView::PathRequester() const {
    FindParts();
    return seeker.Get();
}

void PeopleDefaultView::Initialize(::Tamsel::Walk::UnitWalkSystem* walkSystem) {
    partsFound = false;
    // The controller is given the path requester found at the first call; later calls look the
    // parts up again but do not pass it a new one.
    if (!walk) walk = std::make_unique<::Tamsel::Walk::UnitWalkController>(PathRequester(), *this, *this, false);
    if (walkSystem) walk->Initialize(*walkSystem);
    if (::Tamsel::Fsm::IFsm* fsm = Fsm()) fsm->Initialize();
}

void PeopleDefaultView::Show() { gameObject().SetActive(true); }
void PeopleDefaultView::Hide() { gameObject().SetActive(false); }

glm::vec3 PeopleDefaultView::Position() const { return transform().position(); }
void PeopleDefaultView::SetPosition(const glm::vec3& value) { transform().SetPosition(value); }
glm::quat PeopleDefaultView::Rotation() const { return transform().rotation(); }
void PeopleDefaultView::SetRotation(const glm::quat& value) { transform().SetRotation(value); }
Platform::Engine::Transform& PeopleDefaultView::Transform() const { return transform(); }

bool PeopleDefaultView::IsMoving() const {
    const ::Platform::Engine::Animator* animator = Animator();
    return animator ? animator->GetBool(IS_MOVING) : moving;
}

void PeopleDefaultView::SetIsMoving(bool value) {
    // Written even when there is an animator, so that IsMoving() has the last value set here to
    // fall back on without one.
    moving = value;
    if (::Platform::Engine::Animator* animator = Animator()) animator->SetBool(IS_MOVING, value);
}

void PeopleDefaultView::OnNavigationCompleted() {
    if (listener) listener->OnNavigationCompleted();
}

void PeopleDefaultView::OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) {
    if (listener) listener->OnNavigationSegmentCompleted(directionNextPoint);
}

void PeopleDefaultView::OnNavigationError(const std::string& errorMessage) {
    if (listener) listener->OnNavigationError(errorMessage);
}

void PeopleDefaultView::OnAnimationFinished() {
    if (animationListener) animationListener->OnAnimationFinished();
}

} // namespace Tamsel::People

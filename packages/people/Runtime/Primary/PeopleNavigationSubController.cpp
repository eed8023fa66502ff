/*
 * Turns movement requests into calls on the view's walk controller and into rotation tweens, and
 * reports how they end. A walk request records its goal and marks the view as moving; the walk
 * module then calls back at path nodes, at the end and on errors. If a final rotation is pending,
 * the end first starts a turn that leads back to OnNavigationCompleted, and only then are the
 * machine and the external listener told. The view is read from the controller, so without one no
 * walk or turn starts.
 */
#include "packages/people/Runtime/Primary/PeopleNavigationSubController.h"

#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Secondary/IPeopleNavigationEventsListener.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "packages/walk/Runtime/UnitWalkController.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tweens.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tamsel::People {

using Platform::Engine::Log;
using Platform::Tween::Tweens;

namespace {

const glm::quat Identity(1.0f, 0.0f, 0.0f, 0.0f);

} // namespace

PeopleNavigationSubController::PeopleNavigationSubController(PeopleController& people) : people(people) {}

// The tween's completion captures this object, so a turn left running would call into freed
// memory.
PeopleNavigationSubController::~PeopleNavigationSubController() { turn.Kill(); }

IPeopleView* PeopleNavigationSubController::View() const { return people.BaseView(); }

float PeopleNavigationSubController::AngleBetween(const glm::quat& from, const glm::quat& to) {
    // A quaternion and its negation are the same rotation, hence the absolute value; the cap keeps
    // rounding above 1 from making acos return NaN.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    // For a quarter turn the dot is about 0.7071, acos gives 0.7854, and doubling and converting
    // to degrees gives 90. Above the threshold, under roughly 0.16 degrees, the rotations count as
    // equal.
    return dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * 57.29578f;
}

glm::quat PeopleNavigationSubController::LookRotation(const glm::vec3& forward) {
    // The direction must have a length and must not point straight up or down, or no rotation can
    // be derived from it.
    return glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0.0f, 1.0f, 0.0f));
}

void PeopleNavigationSubController::MoveTo(const glm::vec3& worldPoint) {
    finalPoint = worldPoint;
    hasToLookInDirection = false;
    finalRotation = Identity;
    IPeopleView* view = View();
    if (!view) return;
    view->SetIsMoving(true);
    if (Walk::UnitWalkController* walk = view->Walk()) walk->MoveWithPathfinding(view->Position(), worldPoint, "", "");
}

void PeopleNavigationSubController::MoveTo(const glm::vec3& worldPoint, const glm::quat& rotation) {
    // This overload clears the final turn, so the rotation has to be recorded after it.
    MoveTo(worldPoint);
    hasToLookInDirection = true;
    finalRotation = rotation;
}

void PeopleNavigationSubController::MoveThrough(std::span<const glm::vec3> path) {
    // Leaves before anything changes: a walk under way and its goal stay as they are.
    if (path.empty()) return;
    finalPoint = path.back();
    hasToLookInDirection = false;
    finalRotation = Identity;
    IPeopleView* view = View();
    if (!view) return;
    view->SetIsMoving(true);
    if (Walk::UnitWalkController* walk = view->Walk()) {
        // The walk module appends to a walk under way; this one replaces it.
        walk->ForceStopWalk();
        walk->MoveWithPath(path);
    }
}

void PeopleNavigationSubController::Teleport(const glm::vec3& worldPoint, const glm::quat& rotation) {
    // First, so that a walk under way does not carry the person off from the new place.
    Stop();
    if (IPeopleView* view = View()) view->Transform().SetPositionAndRotation(worldPoint, rotation);
}

void PeopleNavigationSubController::Stop() {
    finalPoint = glm::vec3(0.0f);
    finalRotation = Identity;
    IPeopleView* view = View();
    // The goal above is cleared in any case; the rest applies only to a view marked as moving.
    if (!view || !view->IsMoving()) return;
    view->SetIsMoving(false);
    if (Walk::UnitWalkController* walk = view->Walk()) walk->ForceStopWalk();
    StopTurning();
}

void PeopleNavigationSubController::StopTurning() {
    turn.Kill();
    if (IPeopleView* view = View()) Tweens::Kill(view->Transform().gameObject().world(), &view->Transform());
}

void PeopleNavigationSubController::Rotate(const glm::quat& rotation, std::function<void()> onComplete) {
    IPeopleView* view = View();
    if (!view) return;
    const float angle = AngleBetween(view->Rotation(), rotation);
    const float speed = view->RotationSpeed();
    // Degrees over degrees per second: 90 at a speed of 180 takes 0.5 seconds. A speed of zero or
    // less gives a duration of 0 instead of a division by zero.
    turn = Tweens::Rotate(view->Transform(), rotation, speed > 0.0f ? angle / speed : 0.0f)
               .SetEase(Platform::Tween::Ease::Linear)
               .OnComplete([this, onComplete = std::move(onComplete)] {
                   // The callback belongs to this person's own tween, so a despawn asked from it
                   // has to wait until it has returned.
                   const PeopleController::DispatchScope scope(people);
                   onComplete();
               });
}

void PeopleNavigationSubController::Look(const glm::quat& rotation) {
    Rotate(rotation, [this] { OnNavigationCompleted(); });
}

void PeopleNavigationSubController::Look(const glm::vec3& forward) {
    finalRotation = LookRotation(forward);
    hasToLookInDirection = true;
    Look(finalRotation);
}

void PeopleNavigationSubController::OnNavigationCompleted() {
    const PeopleController::DispatchScope scope(people);
    if (hasToLookInDirection) {
        // Cleared before the turn starts, because the turn's end calls this method again; with the
        // flag still set it would turn forever.
        hasToLookInDirection = false;
        Look(finalRotation);
        return;
    }
    // Before the event: a machine that answers it with a new walk would otherwise have that walk
    // stopped here.
    Stop();
    people.SendEvent(NAVIGATION_COMPLETED);
    if (externalListener) externalListener->OnTargetPointReached(people);
}

void PeopleNavigationSubController::OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) {
    const PeopleController::DispatchScope scope(people);
    // Ends the previous segment's turn, so that two turns do not pull at the same transform.
    StopTurning();
    // Height is dropped to keep the person upright. A next point straight above, such as (0, 2,
    // 0), flattens to zero length; no turn starts then, but the node is still reported.
    const glm::vec3 flat(directionNextPoint.x, 0.0f, directionNextPoint.z);
    if (glm::dot(flat, flat) > 0.0f)
        Rotate(LookRotation(flat), [this] {
            if (externalListener) externalListener->OnLookDirectionReached(people);
        });
    if (externalListener) externalListener->OnPathNodeReached(people, flat);
}

void PeopleNavigationSubController::OnNavigationError(const std::string& errorMessage) {
    const PeopleController::DispatchScope scope(people);
    Log::Error("Failed to perform navigation operation for people with ID " + std::to_string(people.Id()) +
               "\nError:" + errorMessage);
    if (externalListener) externalListener->OnNavigationError(errorMessage);
}

void PeopleNavigationSubController::BindView(IPeopleView& view) { view.ListenToNavigationEvents(*this); }

void PeopleNavigationSubController::UnbindView(IPeopleView& view) {
    // Cut off first, so that nothing done to the view below is reported back to this person.
    view.StopListeningToNavigationEvents();
    turn.Kill();
    // A view going back to its pool must not walk on for nobody.
    if (Walk::UnitWalkController* walk = view.Walk()) walk->ForceStopWalk();
}

void PeopleNavigationSubController::Dispose() {
    turn.Kill();
    if (IPeopleView* view = View())
        if (Walk::UnitWalkController* walk = view->Walk()) walk->Dispose();
}

} // namespace Tamsel::People

#pragma once

#include "packages/walk/Runtime/Secundary/INavigationEventsListener.h"
#include "Platform/Tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <span>
#include <string>

namespace Tamsel::People {

class IPeopleNavigationEventsListener;
class IPeopleView;
class PeopleController;

// A person's walking and turning over its view: walks found by the path finder or given as points, turns as
// rotation tweens at the view's rotation speed, and "NAVIGATION_COMPLETED" to the person's machine once a
// walk (and the final turn it asked for) or a look has ended.
class PeopleNavigationSubController : public Walk::INavigationEventsListener {
public:
    static constexpr const char* NAVIGATION_COMPLETED = "NAVIGATION_COMPLETED";

    explicit PeopleNavigationSubController(PeopleController& people);
    ~PeopleNavigationSubController() override;
    PeopleNavigationSubController(const PeopleNavigationSubController&) = delete;
    PeopleNavigationSubController& operator=(const PeopleNavigationSubController&) = delete;

    // Walks there along a path the path finder gives on a later frame.
    void MoveTo(const glm::vec3& worldPoint);
    // The same, then turns to the rotation.
    void MoveTo(const glm::vec3& worldPoint, const glm::quat& rotation);
    // Walks the points from the first, without path finding; nothing for an empty list.
    void MoveThrough(std::span<const glm::vec3> path);
    void Teleport(const glm::vec3& worldPoint, const glm::quat& rotation);
    // Ends a walk under way where the person stands (no notice follows) and stops its turns.
    void Stop();
    // Turns to face along the direction (world up), then completes.
    void Look(const glm::vec3& forward);
    // Turns to the rotation, then completes.
    void Look(const glm::quat& rotation);

    void BindView(IPeopleView& view);
    // The view walks and turns no more for this person.
    void UnbindView(IPeopleView& view);
    // At most one; a second replaces the first.
    void AddExternalEventsListener(IPeopleNavigationEventsListener& listener) { externalListener = &listener; }
    void RemoveExternalEventsListener() { externalListener = nullptr; }
    // Only when it is still the listener.
    void RemoveExternalEventsListener(const IPeopleNavigationEventsListener& listener) {
        if (externalListener == &listener) externalListener = nullptr;
    }
    // Disposes the walk controller of the view held, if any.
    void Dispose();

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;

    const glm::vec3& FinalPoint() const { return finalPoint; }
    bool HasToLookInDirection() const { return hasToLookInDirection; }
    const glm::quat& FinalRotation() const { return finalRotation; }

    // Degrees between two rotations; 0 when they (nearly) agree.
    static float AngleBetween(const glm::quat& from, const glm::quat& to);
    // The rotation that faces along the direction with world up.
    static glm::quat LookRotation(const glm::vec3& forward);

private:
    void Rotate(const glm::quat& rotation, std::function<void()> onComplete);
    void StopTurning();
    IPeopleView* View() const;

    PeopleController& people;
    IPeopleNavigationEventsListener* externalListener = nullptr;
    glm::vec3 finalPoint{0.0f};
    bool hasToLookInDirection = false;
    glm::quat finalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Platform::Tween::Tween turn;
};

} // namespace Tamsel::People

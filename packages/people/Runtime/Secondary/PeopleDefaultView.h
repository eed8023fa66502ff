#pragma once

#include "packages/people/Runtime/Secondary/IPeopleAnimationEventsListener.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "packages/walk/Runtime/UnitWalkController.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <memory>

namespace Tamsel::People {

// The module's own character view, a scene component: its object's transform is the body, and the state
// machine, the path requester and the animator are found on the object or below it. It is both the walking
// unit and the walk's listener, and passes the walk's and the animator's notices on to the person.
class PeopleDefaultView final : public Platform::Engine::ClonableComponent<PeopleDefaultView>,
                                public IPeopleView,
                                public IPeopleAnimationEventsListener {
public:
    PeopleDefaultView() = default;
    // A copy carries the authored speeds only.
    PeopleDefaultView(const PeopleDefaultView& other);
    ~PeopleDefaultView() override;

    // World units per second.
    float movementSpeed = 2.0f;
    // Degrees per second.
    float rotationSpeed = 180.0f;

    ::Tamsel::Fsm::IFsm* Fsm() const override;
    ::Tamsel::Walk::UnitWalkController* Walk() const override { return walk.get(); }
    ::Platform::Engine::Animator* Animator() const override;
    // Makes the walk controller the first time (curves off) and readies it with the walk system every time,
    // so that a view back from its pool walks again; initialises the state machine.
    void Initialize(::Tamsel::Walk::UnitWalkSystem* walkSystem) override;
    void Dispose() override {}
    void Show() override;
    void Hide() override;
    void ListenToNavigationEvents(::Tamsel::Walk::INavigationEventsListener& value) override { listener = &value; }
    void StopListeningToNavigationEvents() override { listener = nullptr; }
    void ListenToAnimationEvents(IPeopleAnimationEventsListener& value) override { animationListener = &value; }
    void StopListeningToAnimationEvents() override { animationListener = nullptr; }

    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& value) override;
    glm::quat Rotation() const override;
    void SetRotation(const glm::quat& value) override;
    float Speed() const override { return movementSpeed; }
    void SetSpeed(float value) override { movementSpeed = value; }
    float RotationSpeed() const override { return rotationSpeed; }
    // The animator's "isMoving"; a flag of the view's own when it has no animator.
    bool IsMoving() const override;
    void SetIsMoving(bool value) override;
    Platform::Engine::Transform& Transform() const override;
    Platform::PathFinding::PathRequester* PathRequester() const override;

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;
    // From the informer on the animator's states.
    void OnAnimationFinished() override;

private:
    // The parts below the view, looked up once (and again by Initialize).
    void FindParts() const;

    mutable bool partsFound = false;
    mutable Platform::Engine::Ref<Platform::Engine::Component> fsmComponent;
    mutable ::Tamsel::Fsm::IFsm* fsm = nullptr;
    mutable Platform::Engine::Ref<::Platform::Engine::Animator> animator;
    mutable Platform::Engine::Ref<Platform::PathFinding::PathRequester> seeker;
    std::unique_ptr<::Tamsel::Walk::UnitWalkController> walk;
    ::Tamsel::Walk::INavigationEventsListener* listener = nullptr;
    IPeopleAnimationEventsListener* animationListener = nullptr;
    bool moving = false;
};

} // namespace Tamsel::People

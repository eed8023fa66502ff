#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/PathFinding/PathRequester.h"
#include "packages/walk/Runtime/Primary/INavigationUnit.h"

namespace Tamsel::Walk {

// An INavigationUnit over a plain scene object: its transform's position and rotation, a speed of its own,
// and the object's path requester when it has one. For tools, demos and tests that walk bare objects; the
// game's character views implement the interface themselves.
class SceneObjectNavigationUnit : public INavigationUnit {
public:
    explicit SceneObjectNavigationUnit(Platform::Engine::SceneObject& object, float speed = 2.0f)
        : object(object), speed(speed) {}

    glm::vec3 Position() const override { return object.transform().position(); }
    void SetPosition(const glm::vec3& value) override { object.transform().SetPosition(value); }
    glm::quat Rotation() const override { return object.transform().rotation(); }
    void SetRotation(const glm::quat& value) override { object.transform().SetRotation(value); }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    float RotationSpeed() const override { return 180.0f; }
    bool IsMoving() const override { return moving; }
    void SetIsMoving(bool value) override { moving = value; }
    Platform::Engine::Transform& Transform() const override { return object.transform(); }
    Platform::PathFinding::PathRequester* PathRequester() const override {
        return object.GetComponent<Platform::PathFinding::PathRequester>();
    }

    Platform::Engine::SceneObject& object;

private:
    float speed;
    bool moving = false;
};

} // namespace Tamsel::Walk

#pragma once

#include "packages/camera/Runtime/Primary/ICameraService.h"
#include "Platform/Async/Task.h"

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Game::Camera {

// The world camera inside each scene's four bounding planes.
class IBrovanCameraService : public Tamsel::Camera::ICameraService {
public:
    using Tamsel::Camera::ICameraService::CenterOn;

    // Initialises the world camera's bounds.
    virtual void Initialize() = 0;
    // Keeps the camera in its bounds; while an element is locked on, follows it smoothly instead.
    virtual void Tick(float deltaTime) = 0;
    // Disposes them.
    virtual void Dispose() = 0;
    // Stops the player's camera gestures until Unlock.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // The world camera stops drawing behind a full-screen menu, and draws again.
    virtual void HideCamera() = 0;
    virtual void ShowCamera() = 0;
    // Moves the camera to centre the world point over the duration in seconds; the task completes with true
    // when it arrives.
    virtual Platform::Async::Task<bool> CenterOn(const glm::vec3& point, float duration) = 0;
    // Sets the camera's volume planes from the four objects; the default planes when any is missing.
    virtual void SetVolumePlanesFromTransforms(const Platform::Engine::Transform* left,
                                               const Platform::Engine::Transform* right,
                                               const Platform::Engine::Transform* bottom,
                                               const Platform::Engine::Transform* top) = 0;
};

} // namespace Tamsel::Brovan::Game::Camera

/*
 * Records camera requests without moving a camera, and times one centring at a time. The optional
 * move holds both the countdown and the promise behind the returned task: CenterOn with a duration
 * alone creates it, Tick completes it with true, and a newer one or Dispose ends it with false.
 * The owner has to keep calling Tick, or the task stays pending.
 */
#include "Game/Camera/DefaultBrovanCameraService.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Game::Camera {

DefaultBrovanCameraService::DefaultBrovanCameraService(Platform::DI::DiContainer& container)
    : bound(container.TryResolve<Platform::Engine::Camera>()) {}

void DefaultBrovanCameraService::HideCamera() {
    cameraHidden = true;
    if (Platform::Engine::Camera* camera = Camera()) {
        hidden = Platform::Engine::Ref<Platform::Engine::Camera>(camera);
        camera->SetEnabled(false);
    }
}

void DefaultBrovanCameraService::ShowCamera() {
    cameraHidden = false;
    // Falls back to the current camera when no hidden one is remembered.
    Platform::Engine::Camera* camera = hidden ? hidden.Get() : Camera();
    hidden = {};
    if (camera) camera->SetEnabled(true);
}

Platform::Engine::Camera* DefaultBrovanCameraService::Camera() const {
    // The main camera is asked for at each call, so a change of it is followed unless a camera was
    // bound.
    return bound ? bound : Platform::Engine::Camera::main();
}

void DefaultBrovanCameraService::CenterOnPoint(const glm::vec3& point, float zoomFactor, float duration) {
    centredOn = Centring{point, zoomFactor, duration};
    zoom = zoomFactor;
}

void DefaultBrovanCameraService::CenterOn(const glm::vec3& position, float zoomFactor, float verticalOffset,
                                          float duration) {
    if (cameraHidden) return;
    centredOn = Centring{position, zoomFactor, duration, verticalOffset};
    zoom = zoomFactor;
}

void DefaultBrovanCameraService::ZoomTo(float zoomFactor, float duration) {
    zoomedTo = Zooming{zoomFactor, duration};
    zoom = zoomFactor;
}

void DefaultBrovanCameraService::Tick(float deltaTime) {
    if (!moving) return;
    // A duration of 0.5 with frames of 0.3 leaves 0.2 after the first and arrives on the second.
    moving->timeLeft -= deltaTime;
    if (moving->timeLeft > 0) return;
    // The promise is moved out and the move cleared before completion, so a continuation that
    // starts another centring does not have it wiped by the reset.
    Platform::Async::TaskCompletionSource<bool> arrived = std::move(moving->arrived);
    moving.reset();
    arrived.SetResult(true);
}

void DefaultBrovanCameraService::Dispose() {
    if (moving) moving->arrived.SetResult(false);
    moving.reset();
}

Platform::Async::Task<bool> DefaultBrovanCameraService::CenterOn(const glm::vec3& point, float duration) {
    if (moving) moving->arrived.SetResult(false);
    centredOn = Centring{point, 0.0f, duration};
    moving.emplace(Move{duration, {}});
    // Taken before the Tick below, which may clear the move. A duration of 0 or less completes
    // within this call.
    Platform::Async::Task<bool> task = moving->arrived.GetTask();
    if (duration <= 0) Tick(0);
    return task;
}

void DefaultBrovanCameraService::SetVolumePlanesFromTransforms(const Platform::Engine::Transform* left,
                                                               const Platform::Engine::Transform* right,
                                                               const Platform::Engine::Transform* bottom,
                                                               const Platform::Engine::Transform* top) {
    // The planes count as a set: one missing transform drops all four. Positions are copied, so
    // later movement of the transforms is not followed.
    if (!left || !right || !bottom || !top) {
        volumePlanes.reset();
        return;
    }
    volumePlanes = std::array<glm::vec3, 4>{left->position(), right->position(), bottom->position(), top->position()};
}

} // namespace Tamsel::Brovan::Game::Camera

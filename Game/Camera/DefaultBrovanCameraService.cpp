#include "Game/Camera/DefaultBrovanCameraService.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Game::Camera {

DefaultBrovanCameraService::DefaultBrovanCameraService(Platform::DI::DiContainer& container)
    : bound(container.TryResolve<Platform::Engine::Camera>()) {}

Platform::Engine::Camera* DefaultBrovanCameraService::Camera() const {
    return bound ? bound : Platform::Engine::Camera::main();
}

void DefaultBrovanCameraService::CenterOnPoint(const glm::vec3& point, float zoomFactor, float duration) {
    centredOn = Centring{point, zoomFactor, duration};
}

void DefaultBrovanCameraService::SetVolumePlanesFromTransforms(const Platform::Engine::Transform* left,
                                                               const Platform::Engine::Transform* right,
                                                               const Platform::Engine::Transform* bottom,
                                                               const Platform::Engine::Transform* top) {
    if (!left || !right || !bottom || !top) {
        volumePlanes.reset();
        return;
    }
    volumePlanes = std::array<glm::vec3, 4>{left->position(), right->position(), bottom->position(), top->position()};
}

} // namespace Tamsel::Brovan::Game::Camera

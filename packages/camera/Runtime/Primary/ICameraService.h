#pragma once

#include <glm/vec3.hpp>

namespace Platform::Engine {
class Camera;
}

namespace Tamsel::Camera {

// The world camera.
class ICameraService {
public:
    virtual ~ICameraService() = default;
    // The camera through which taps are cast into the scene, or null when there is none.
    virtual Platform::Engine::Camera* Camera() const = 0;
    // Centres the camera on the world point and zooms to the factor over the duration in seconds.
    virtual void CenterOnPoint(const glm::vec3& point, float zoomFactor, float duration) = 0;
};

} // namespace Tamsel::Camera

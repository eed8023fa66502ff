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
    // Unless the camera is disabled: frames the point at that zoom with the point raised by the vertical offset (a
    // share of the screen's height, so a menu at the bottom leaves it in view), over the duration in seconds.
    virtual void CenterOn(const glm::vec3& position, float zoomFactor, float verticalOffset, float duration) = 0;
    // The zoom factor now (1 is the camera's own framing).
    virtual float ZoomFactor() const = 0;
    virtual void ZoomTo(float zoomFactor, float duration) = 0;
};

} // namespace Tamsel::Camera

#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ray.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Platform::Engine {

// A camera component. It looks along its object's forward axis (+z) with +x to the right and +y up. Screen
// points are in pixels from the bottom-left corner, their z the distance in world units in front of the
// camera. Perspective by default; orthographic when asked.
class Camera final : public ClonableComponent<Camera> {
public:
    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    // The tag that makes a camera the main one.
    static constexpr const char* MainCameraTag = "MainCamera";

    float fieldOfView = 60.0f; // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the height of the view, in world units
    int pixelWidth = 1080;
    int pixelHeight = 1920;

    // Width over height.
    float aspect() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The screen point as a share of the view (0 to 1 on each axis, from the bottom-left corner).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The ray from the near plane through the screen point (its z is not read).
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    // The first live camera, in the order they became live, whose object is tagged MainCamera; nullptr when
    // there is none. Main thread only.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at one unit of depth (perspective) or in world units (orthographic).
    glm::vec2 HalfExtent() const;
};

} // namespace Platform::Engine

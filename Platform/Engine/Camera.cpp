/*
 * Converts points between world space, screen pixels and view shares, and keeps the list of
 * enabled cameras from which the main one is picked. WorldToScreenPoint goes through the camera's
 * local space, where z is the depth, and divides by HalfExtent; ScreenToWorldPoint runs the same
 * steps backwards, and ScreenPointToRay builds on it. Enabling appends a camera to the static
 * list, and disabling or destruction takes it out.
 */
#include "Platform/Engine/Camera.h"

#include "Platform/Engine/SceneObject.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform::Engine {
namespace {

std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// A camera that is not listed changes nothing, so the destructor may follow OnDisable.
void Forget(Camera* camera) {
    auto& cameras = LiveCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

} // namespace

// A camera that goes without OnDisable (its object is freed directly) must not stay in the list.
Camera::~Camera() { Forget(this); }

void Camera::OnEnable() { LiveCameras().push_back(this); }
void Camera::OnDisable() { Forget(this); }

Camera* Camera::main() {
    // The tag is read on each call, so a retagged camera counts at once; one enabled again goes to
    // the end of the order.
    for (Camera* camera : LiveCameras())
        if (camera->gameObject().CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

float Camera::aspect() const {
    // A view without height counts as square, which avoids dividing by zero.
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

glm::vec2 Camera::HalfExtent() const {
    // In perspective, 60 degrees gives a half height of about 0.577 at depth 1, and 1080 by 1920
    // pixels then a half width of about 0.325.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const glm::vec2 half = HalfExtent();
    // Perspective shrinks with depth, while an orthographic view is equally wide at each depth.
    const float scale = orthographic ? 1.0f : local.z;
    const float ndcX = local.x / (half.x * scale);
    const float ndcY = local.y / (half.y * scale);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight), local.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 screen = WorldToScreenPoint(world);
    const auto share = [](float value, int pixels) { return pixels > 0 ? value / static_cast<float>(pixels) : 0.0f; };
    return {share(screen.x, pixelWidth), share(screen.y, pixelHeight), screen.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Transform& t = transform();
    const glm::vec2 half = HalfExtent();
    const float ndcX = screen.x / static_cast<float>(pixelWidth) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(pixelHeight) * 2.0f - 1.0f;
    const float scale = orthographic ? 1.0f : screen.z;
    const glm::vec3 local{ndcX * half.x * scale, ndcY * half.y * scale, screen.z};
    return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    const glm::vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Perspective rays fan out from the camera's position; orthographic ones all run parallel to
    // its forward axis.
    const glm::vec3 direction = orthographic ? transform().forward() : glm::normalize(origin - transform().position());
    return {origin, direction};
}

} // namespace Platform::Engine

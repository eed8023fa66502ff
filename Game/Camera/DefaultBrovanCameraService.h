#pragma once

#include "Game/Camera/IBrovanCameraService.h"

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/SceneObject.h"

#include <glm/vec3.hpp>

#include <array>
#include <optional>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Camera {

// Stand-in until the camera service lands: the camera stays where it is, and the service keeps what it was
// last told to centre on and zoom to (the zoom it reads is the last one asked for, 1 at first; a framing asked
// while the camera is hidden is dropped), whether it is locked and the planes it was last given. A centring arrives
// once the frames ticked have covered its duration (a new one, or Dispose, ends the one under way with false). Taps are
// cast through the camera bound in the scene, else the main camera.
class DefaultBrovanCameraService : public IBrovanCameraService {
public:
    DefaultBrovanCameraService() = default;
    explicit DefaultBrovanCameraService(Platform::DI::DiContainer& container);

    void Initialize() override {}
    void Tick(float deltaTime) override;
    void Dispose() override;
    void Lock() override { locked = true; }
    void Unlock() override { locked = false; }
    // Disables and enables the camera taps are cast through (none: only the flag changes).
    void HideCamera() override;
    void ShowCamera() override;
    Platform::Async::Task<bool> CenterOn(const glm::vec3& point, float duration) override;
    Platform::Engine::Camera* Camera() const override;
    void CenterOnPoint(const glm::vec3& point, float zoomFactor, float duration) override;
    void CenterOn(const glm::vec3& position, float zoomFactor, float verticalOffset, float duration) override;
    float ZoomFactor() const override { return zoom; }
    void ZoomTo(float zoomFactor, float duration) override;
    void SetVolumePlanesFromTransforms(const Platform::Engine::Transform* left,
                                       const Platform::Engine::Transform* right,
                                       const Platform::Engine::Transform* bottom,
                                       const Platform::Engine::Transform* top) override;

    struct Centring {
        glm::vec3 point{0.0f};
        float zoomFactor = 0;
        float duration = 0;
        float verticalOffset = 0;
    };
    struct Zooming {
        float zoomFactor = 0;
        float duration = 0;
    };
    // The last centring asked for, if any.
    std::optional<Centring> centredOn;
    // The last zoom asked for on its own, if any.
    std::optional<Zooming> zoomedTo;
    float zoom = 1.0f;
    // The positions of the last planes given (left, right, bottom, top); none when the default planes are used.
    std::optional<std::array<glm::vec3, 4>> volumePlanes;
    bool locked = false;
    bool cameraHidden = false;

private:
    struct Move {
        float timeLeft = 0;
        Platform::Async::TaskCompletionSource<bool> arrived;
    };
    std::optional<Move> moving;
    Platform::Engine::Camera* bound = nullptr;
    // The camera hidden last: a switched-off camera is no longer the main one, so showing it again must not ask.
    Platform::Engine::Ref<Platform::Engine::Camera> hidden;
};

} // namespace Tamsel::Brovan::Game::Camera

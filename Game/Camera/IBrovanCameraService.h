#pragma once

namespace Tamsel::Brovan::Game::Camera {

// The world camera inside each scene's four bounding planes.
class IBrovanCameraService {
public:
    virtual ~IBrovanCameraService() = default;
    // Initialises the world camera's bounds.
    virtual void Initialize() = 0;
    // Keeps the camera in its bounds; while an element is locked on, follows it smoothly instead.
    virtual void Tick(float deltaTime) = 0;
    // Disposes them.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Game::Camera

#pragma once

#include "Platform/Async/Task.h"

#include <glm/vec3.hpp>

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Trial {

// The camera as the court scene sets it up: its bounding planes, a centring and a zoom.
class ICourtCamera {
public:
    virtual ~ICourtCamera() = default;
    virtual void SetVolumePlanesFromTransforms(const Platform::Engine::Transform* left,
                                               const Platform::Engine::Transform* right,
                                               const Platform::Engine::Transform* bottom,
                                               const Platform::Engine::Transform* top) = 0;
    // Each completes once the camera is there.
    virtual Platform::Async::Task<> CenterOn(const glm::vec3& point, float duration) = 0;
    virtual Platform::Async::Task<> ZoomTo(float factor, float duration) = 0;
};

} // namespace Tamsel::Brovan::Trial

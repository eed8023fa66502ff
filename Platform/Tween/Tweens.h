#pragma once

#include "Platform/Tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace Platform::Engine {
class Transform;
class World;
} // namespace Platform::Engine

namespace Platform::Tween {

// Makes value tweens. Each starts at the world's next tween update unless placed in a sequence first, reads
// its start value through the getter when it begins, and writes start + (end - start) * eased progress
// through the setter each frame. The transform tweens are tied to the transform's object (SetLink) and have
// the transform as their target (SetTarget).
class Tweens {
public:
    static Tween To(Engine::World& world, std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(Engine::World& world, std::function<glm::vec3()> getter,
                    std::function<void(const glm::vec3&)> setter, const glm::vec3& end, float duration);

    // The local scale, the local position and its horizontal part alone.
    static Tween Scale(Engine::Transform& transform, const glm::vec3& end, float duration);
    static Tween Move(Engine::Transform& transform, const glm::vec3& end, float duration);
    static Tween MoveX(Engine::Transform& transform, float x, float duration);
    // The world rotation, along the shorter arc.
    static Tween Rotate(Engine::Transform& transform, const glm::quat& end, float duration);

    // Stops, where they are, the running top-level tweens whose target this is; returns how many.
    static int Kill(Engine::World& world, const void* target);

private:
    static Tween Make(Engine::World& world, float duration, std::function<void()> capture,
                      std::function<void(float)> apply);
};

} // namespace Platform::Tween

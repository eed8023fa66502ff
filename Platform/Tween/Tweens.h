#pragma once

#include "Platform/Tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string_view>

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

    // A tween of anything: `capture` reads its start when it begins, `apply` writes the value at the eased
    // progress (0 to 1, beyond it on the way for the back eases).
    static Tween Custom(Engine::World& world, float duration, std::function<void()> capture,
                        std::function<void(float)> apply);

    // The local scale, the local position and its horizontal part alone.
    static Tween Scale(Engine::Transform& transform, const glm::vec3& end, float duration);
    static Tween Move(Engine::Transform& transform, const glm::vec3& end, float duration);
    static Tween MoveX(Engine::Transform& transform, float x, float duration);
    // The world rotation, along the shorter arc.
    static Tween Rotate(Engine::Transform& transform, const glm::quat& end, float duration);

    // Stops, where they are, the running top-level tweens whose target this is; returns how many.
    static int Kill(Engine::World& world, const void* target);
    // The running top-level tweens with that id (SetId): played to their end, with their callbacks unless
    // told not to, or stopped where they are, without them. Return how many.
    static int CompleteById(Engine::World& world, std::string_view id, bool withCallbacks = true);
    static int KillById(Engine::World& world, std::string_view id);

private:
    static Tween Make(Engine::World& world, float duration, std::function<void()> capture,
                      std::function<void(float)> apply);
};

} // namespace Platform::Tween

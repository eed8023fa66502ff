/*
 * Builds value tweens and forwards stop and complete requests to the world's runner. The factories
 * all end in Make, which fills a node, registers it with the runner and returns a Tween on the
 * same node. The start value lives in shared memory that the capture closure writes and the apply
 * closure reads, so capture has to run before the first apply. The transform factories keep a bare
 * pointer to the Transform and link the tween to its object's alive handle.
 */
#include "Platform/Tween/Tweens.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Tween/TweenNode.h"
#include "Platform/Tween/TweenRunner.h"

#include <algorithm>
#include <memory>

namespace Platform::Tween {

using detail::TweenNode;

Tween Tweens::Make(Engine::World& world, float duration, std::function<void()> capture,
                   std::function<void(float)> apply) {
    auto node = std::make_shared<TweenNode>(TweenNode::Kind::Value);
    // Negative durations become 0, and so does NaN, because std::max returns its first argument
    // when the comparison fails.
    node->duration = std::max(0.0f, duration);
    node->capture = std::move(capture);
    node->apply = std::move(apply);
    // The runner gets a copy of the pointer first; the move in the return empties node.
    TweenRunner::Of(world).Add(node);
    return Tween(std::move(node));
}

Tween Tweens::Custom(Engine::World& world, float duration, std::function<void()> capture,
                     std::function<void(float)> apply) {
    return Make(world, duration, std::move(capture), std::move(apply));
}

Tween Tweens::To(Engine::World& world, std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    // Shared, because the two closures are separate objects: one stores the start, the other reads
    // it. With start 2 and end 10, an eased value of 0.25 gives 4, and 1.1 overshoots to 10.8.
    auto start = std::make_shared<float>(0.0f);
    return Make(
        world, duration, [start, getter = std::move(getter)] { *start = getter ? getter() : 0.0f; },
        [start, end, setter = std::move(setter)](float eased) {
            if (setter) setter(*start + (end - *start) * eased);
        });
}

Tween Tweens::To(Engine::World& world, std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                 const glm::vec3& end, float duration) {
    auto start = std::make_shared<glm::vec3>(0.0f);
    // Without a getter the tween starts from zero, and without a setter it runs but writes
    // nothing.
    return Make(
        world, duration, [start, getter = std::move(getter)] { *start = getter ? getter() : glm::vec3(0.0f); },
        [start, end, setter = std::move(setter)](float eased) {
            if (setter) setter(*start + (end - *start) * eased);
        });
}

Tween Tweens::Scale(Engine::Transform& transform, const glm::vec3& end, float duration) {
    Engine::Transform* t = &transform;
    Tween tween = To(
        transform.gameObject().world(), [t] { return t->localScale; }, [t](const glm::vec3& v) { t->localScale = v; },
        end, duration);
    // The closures cannot tell whether t still exists; the link ties the tween to the object's
    // life. The transform's address as target is what Kill compares.
    tween.SetLink(transform.gameObject().aliveHandle()).SetTarget(&transform);
    return tween;
}

Tween Tweens::Move(Engine::Transform& transform, const glm::vec3& end, float duration) {
    Engine::Transform* t = &transform;
    Tween tween = To(
        transform.gameObject().world(), [t] { return t->localPosition; },
        [t](const glm::vec3& v) { t->localPosition = v; }, end, duration);
    tween.SetLink(transform.gameObject().aliveHandle()).SetTarget(&transform);
    return tween;
}

Tween Tweens::MoveX(Engine::Transform& transform, float x, float duration) {
    Engine::Transform* t = &transform;
    // Reads and writes x alone, so y and z stay free for other code or tweens, whereas Move
    // overwrites all three each time.
    Tween tween = To(
        transform.gameObject().world(), [t] { return t->localPosition.x; }, [t](float v) { t->localPosition.x = v; }, x,
        duration);
    tween.SetLink(transform.gameObject().aliveHandle()).SetTarget(&transform);
    return tween;
}

Tween Tweens::Rotate(Engine::Transform& transform, const glm::quat& end, float duration) {
    Engine::Transform* t = &transform;
    auto start = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    Tween tween = Make(
        transform.gameObject().world(), duration, [start, t] { *start = t->rotation(); },
        [start, end, t](float eased) {
            // The shorter arc: q and -q are the same rotation.
            const glm::quat to = glm::dot(*start, end) < 0.0f ? -end : end;
            // Writes end itself once eased reaches 1, not its negated twin or a rounded slerp.
            // Overshoot above 1 is therefore held at end, while values below 0 still go through
            // slerp.
            t->SetRotation(eased >= 1.0f ? end : glm::normalize(glm::slerp(*start, to, eased)));
        });
    tween.SetLink(transform.gameObject().aliveHandle()).SetTarget(&transform);
    return tween;
}

int Tweens::CompleteById(Engine::World& world, std::string_view id, bool withCallbacks) {
    return TweenRunner::Of(world).CompleteId(id, withCallbacks);
}

int Tweens::KillById(Engine::World& world, std::string_view id) { return TweenRunner::Of(world).KillId(id); }

int Tweens::Kill(Engine::World& world, const void* target) {
    // A null target would otherwise match the nodes whose own target is null.
    return target ? TweenRunner::Of(world).KillTarget(target) : 0;
}

} // namespace Platform::Tween

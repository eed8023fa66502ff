/*
 * Builds tweens that take one property of a UI element from its present value to a given end. Each
 * runs in the element's world, is linked to the element's alive handle and has the element as its
 * target. Apart from the fade, they note the start value in one callback and blend from it in the
 * other, and both do nothing once the element is gone.
 */
#include "Platform/UI/UITweens.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Platform::UI {

namespace {

// A tween of a 2D value of a component, tied to it.
template <class C, class Get, class Set>
Tween::Tween Tween2(C& component, glm::vec2 end, float duration, Get get, Set set) {
    const Engine::Ref<C> target(&component);
    // Shared, because both callbacks outlive this function and the second must see what the first
    // stored.
    auto start = std::make_shared<glm::vec2>(0.0f);
    Tween::Tween tween = Tween::Tweens::Custom(
        component.world(), duration,
        [target, start, get] {
            if (C* c = target.Get()) *start = get(*c);
        },
        [target, start, end, set](float eased) {
            // From 10 to 30, an eased 0.5 gives 20. Nothing is clamped, so an easing that
            // overshoots to 1.1 gives 32.
            if (C* c = target.Get()) set(*c, *start + (end - *start) * eased);
        });
    tween.SetLink(component.aliveHandle()).SetTarget(&component);
    return tween;
}

} // namespace

Tween::Tween UITweens::Fade(CanvasGroup& group, float alpha, float duration) {
    // These callbacks hold a plain pointer and check nothing, so they depend on the link set below
    // to end the tween with the group.
    CanvasGroup* g = &group;
    Tween::Tween tween = Tween::Tweens::To(
        group.world(), [g] { return g->alpha; }, [g](float value) { g->alpha = value; }, alpha, duration);
    tween.SetLink(group.aliveHandle()).SetTarget(&group);
    return tween;
}

Tween::Tween UITweens::Color(Graphic& graphic, Engine::Color32 color, float duration) {
    const Engine::Ref<Graphic> target(&graphic);
    auto start = std::make_shared<Engine::Color32>();
    Tween::Tween tween = Tween::Tweens::Custom(
        graphic.world(), duration,
        [target, start] {
            if (const Graphic* g = target.Get()) *start = g->color;
        },
        [target, start, color](float eased) {
            Graphic* g = target.Get();
            if (!g) return;
            // Blends in float, so a falling channel cannot wrap: 200 to 100 at 0.25 gives 175. The
            // clamp is for easings that overshoot: 200 to 250 at 1.2 gives 260, held at 255.
            auto channel = [eased](std::uint8_t from, std::uint8_t to) {
                const float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * eased;
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
            };
            g->color = {channel(start->r, color.r), channel(start->g, color.g), channel(start->b, color.b),
                        channel(start->a, color.a)};
        });
    tween.SetLink(graphic.aliveHandle()).SetTarget(&graphic);
    return tween;
}

Tween::Tween UITweens::AnchorPos(RectTransform& rect, glm::vec2 position, float duration) {
    // The getter must read the very property the setter writes, here and in the tweens below, or
    // the element would jump at the start.
    return Tween2(
        rect, position, duration, [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, glm::vec2 v) { r.SetAnchoredPosition(v); });
}

Tween::Tween UITweens::Size(RectTransform& rect, glm::vec2 sizeDelta, float duration) {
    return Tween2(
        rect, sizeDelta, duration, [](const RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, glm::vec2 v) { r.SetSizeDelta(v); });
}

Tween::Tween UITweens::PreferredSize(LayoutElement& element, glm::vec2 size, float duration) {
    return Tween2(
        element, size, duration, [](const LayoutElement& e) { return e.preferredSize(); },
        [](LayoutElement& e, glm::vec2 v) { e.SetPreferredSize(v); });
}

} // namespace Platform::UI

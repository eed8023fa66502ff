/*
 * Scrolls a content element by changing its anchored position. Drags, glides and normalised
 * positions all end in MoveContent, which applies the move, measures the result on the screen,
 * pulls the content back to its limits and tells the listeners. During a drag, LateUpdate measures
 * the speed; after the release it uses that speed to glide. Boxes are compared in screen pixels,
 * while positions and speeds are in canvas units, so PixelsPerUnit converts between them.
 */
#include "Platform/UI/ScrollRect.h"

#include "Platform/Engine/World.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

namespace {

// A speed below this many canvas units per second is a stop.
constexpr float stopSpeed = 1.0f;

} // namespace

// Listeners, speed and drag state are left out on purpose of the list and take their defaults; a
// new setting must be added here to be copied.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Engine::ClonableComponent<ScrollRect>(other), content(other.content), viewport(other.viewport),
      horizontal(other.horizontal), vertical(other.vertical), inertia(other.inertia),
      decelerationRate(other.decelerationRate) {}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return gameObject().GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::PixelsPerUnit() const {
    const RectTransform* c = content.Get();
    if (!c) return glm::vec2(1.0f);
    const Engine::Rect units = c->rect(), pixels = c->worldRect();
    const glm::vec3& scale = c->transform().localScale;
    glm::vec2 ppu(1.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The content's own scale is divided out, because it enlarges the box but not the steps of
        // its position: 200 units at scale 2 shown as 800 pixels give 2 pixels per unit. An empty
        // box keeps 1, which avoids dividing by zero.
        const float along = units.size()[axis] * std::abs(scale[axis]);
        if (along > 0.0f && pixels.size()[axis] > 0.0f) ppu[axis] = pixels.size()[axis] / along;
    }
    return ppu;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const RectTransform* c = content.Get();
    const RectTransform* view = ViewRect();
    if (!c || !view) return 0.0f;
    const Engine::Rect content = c->worldRect(), shown = view->worldRect();
    const float hidden = content.size()[axis] - shown.size()[axis];
    const float contentMin = content.min()[axis], viewMin = shown.min()[axis];
    if (hidden <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
    // Content 1000 pixels tall in a viewport of 400 hides 600; with its bottom 150 below the
    // viewport's, it reads 0.25.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (axis == 0 ? !horizontal : !vertical) return;
    RectTransform* c = content.Get();
    const RectTransform* view = ViewRect();
    if (!c || !view) return;
    // NaN is caught first, since clamp would let it through.
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    const Engine::Rect bounds = c->worldRect(), shown = view->worldRect();
    const float hidden = bounds.size()[axis] - shown.size()[axis];
    if (hidden <= 0.0f) return;
    // The distance from the content's present edge to where the value wants it.
    const float pixels = shown.min()[axis] - value * hidden - bounds.min()[axis];
    glm::vec2 target = c->anchoredPosition();
    target[axis] += pixels / PixelsPerUnit()[axis];
    MoveContent(target);
}

void ScrollRect::SetNormalizedPosition(float x, float y) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 before = c->anchoredPosition();
    // Moved one axis at a time, with the listeners told once.
    silent = true;
    SetNormalizedPosition(0, x);
    SetNormalizedPosition(1, y);
    silent = false;
    if (c->anchoredPosition() != before)
        onValueChanged.Invoke(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

glm::bvec2 ScrollRect::MoveContent(glm::vec2 target) {
    glm::bvec2 ended(false);
    RectTransform* c = content.Get();
    const RectTransform* view = ViewRect();
    if (!c || !view) return ended;
    const glm::vec2 before = c->anchoredPosition();
    if (!horizontal) target.x = before.x;
    if (!vertical) target.y = before.y;
    // Applied before it is checked, so that worldRect below measures the box at the new place.
    c->SetAnchoredPosition(target);
    // Kept so that the content covers the viewport; a content smaller than the viewport stays where its
    // pivot puts it.
    const Engine::Rect bounds = c->worldRect(), shown = view->worldRect();
    const glm::vec2 ppu = PixelsPerUnit();
    glm::vec2 fix(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float min = bounds.min()[axis], max = bounds.max()[axis];
        const float excess = shown.size()[axis] - bounds.size()[axis];
        if (excess > 0.0f) {
            // A small content is treated as if it filled the viewport, the spare room being shared
            // out by its pivot. With 100 in a viewport of 400 and pivot 1, all 300 go below it,
            // which holds it at the top.
            const float pivot = c->pivot()[axis];
            min -= excess * pivot;
            max += excess * (1.0f - pivot);
        }
        float offset = 0.0f;
        if (min > shown.min()[axis])
            offset = shown.min()[axis] - min;
        else if (max < shown.max()[axis])
            offset = shown.max()[axis] - max;
        if (offset != 0.0f) {
            // A bottom edge 50 pixels above the viewport's, at 2 pixels per unit, moves the
            // content by -25 units.
            fix[axis] = offset / ppu[axis];
            ended[axis] = true;
        }
    }
    if (fix != glm::vec2(0.0f)) c->SetAnchoredPosition(target + fix);
    if (!silent && c->anchoredPosition() != before)
        onValueChanged.Invoke(horizontalNormalizedPosition(), verticalNormalizedPosition());
    return ended;
}

// Stops a glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(Engine::PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(Engine::PointerEventData& eventData) {
    const RectTransform* c = content.Get();
    if (!c || !isActiveAndEnabled()) return;
    dragStartPointer = eventData.position;
    // previousContent is reset too, or the first speed would be measured from an old position.
    dragStartContent = previousContent = c->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(Engine::PointerEventData& eventData) {
    if (!dragging || !isActiveAndEnabled() || !content) return;
    // Worked out from the start of the drag, not step by step, so a pointer that overshoots an end
    // must come back as far before the content follows.
    MoveContent(dragStartContent + (eventData.position - dragStartPointer) / PixelsPerUnit());
}

void ScrollRect::OnEndDrag(Engine::PointerEventData&) { dragging = false; }

void ScrollRect::OnDisable() {
    dragging = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!dragging && velocity_ == glm::vec2(0.0f)) return;
    RectTransform* c = content.Get();
    const float dt = world().time().unscaledDeltaTime();
    // A frame without time is skipped, as the speed below divides by dt.
    if (!c || dt <= 0.0f) return;
    if (dragging) {
        // The speed of the last frames, for the glide after the release.
        const glm::vec2 now = (c->anchoredPosition() - previousContent) / dt;
        // Moves part of the way to the new speed: a fifth at 0.02 seconds, all of it from 0.1
        // seconds up. Holding still before the release therefore lets the speed fade.
        velocity_ += (now - velocity_) * std::min(1.0f, dt * 10.0f);
        if (!inertia) velocity_ = glm::vec2(0.0f);
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            // The power makes the slowing independent of the frame rate: at 0.135, half a second
            // leaves about 0.37 of the speed, and two halves leave 0.135.
            velocity_[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[axis]) < stopSpeed || (axis == 0 ? !horizontal : !vertical)) velocity_[axis] = 0.0f;
        }
        if (velocity_ != glm::vec2(0.0f)) {
            // An axis that meets an end loses its speed, while the other glides on.
            const glm::bvec2 ended = MoveContent(c->anchoredPosition() + velocity_ * dt);
            for (int axis = 0; axis < 2; ++axis)
                if (ended[axis]) velocity_[axis] = 0.0f;
        }
    }
    previousContent = c->anchoredPosition();
}

} // namespace Platform::UI

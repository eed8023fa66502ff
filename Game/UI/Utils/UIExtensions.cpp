/*
 * Works out the position at which a vertical scroll view shows one of its elements centred or
 * top-aligned, and takes it there at once or by tween. The element's corners are brought into the
 * viewport's space, the gap to the wanted place is measured there, and Shifted turns that gap into
 * a clamped normalised position. The jump and the tweens share these position methods. No state is
 * kept, so the results hold for the layout and scroll at the time of the call.
 */
#include "Game/UI/Utils/UIExtensions.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Tamsel::Brovan::Game::UI {

using Platform::Engine::Rect;
using Platform::UI::RectTransform;
using Platform::UI::ScrollRect;

namespace {

// Screen pixels to the element's own space: its pivot at the origin, canvas units.
glm::vec2 ToLocal(const RectTransform& element, glm::vec2 screenPoint) {
    const Rect local = element.rect();
    const Rect onScreen = element.worldRect();
    // Pixels per unit, from the same box measured both ways. An axis without size gets 1, which
    // avoids dividing by zero.
    const glm::vec2 scale(local.width > 0.0f ? onScreen.width / local.width : 1.0f,
                          local.height > 0.0f ? onScreen.height / local.height : 1.0f);
    // With 500 pixels for 1000 units the scale is 0.5, so a point 100 pixels from the pivot lies
    // 200 units from it.
    return (screenPoint - element.position()) /
           glm::vec2(scale.x > 0.0f ? scale.x : 1.0f, scale.y > 0.0f ? scale.y : 1.0f);
}

} // namespace

Rect UIExtensions::TransformBoundsTo(const RectTransform* source, const RectTransform& target) {
    if (!source) return {};
    // Starts inside out, so the first corner sets both ends.
    glm::vec2 min(INFINITY), max(-INFINITY);
    for (glm::vec2 corner : source->GetWorldCorners()) {
        const glm::vec2 local = ToLocal(target, corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return Rect::MinMax(min, max);
}

const RectTransform* UIExtensions::Viewport(const ScrollRect& scrollRect) {
    // The fallback can be null as well, so callers check the result.
    if (const RectTransform* viewport = scrollRect.viewport.Get()) return viewport;
    return scrollRect.gameObject().GetComponent<RectTransform>();
}

float UIExtensions::NormalizeScrollDistance(const ScrollRect& scrollRect, int axis, float distance) {
    const RectTransform* viewport = Viewport(scrollRect);
    // The axis is checked before it indexes a two-part size, which has no entry 2.
    if (!viewport || axis < 0 || axis > 1) return 0.0f;
    const Rect content = TransformBoundsTo(scrollRect.content.Get(), *viewport);
    // The content is measured in the viewport's space so that both sizes are in the same units:
    // 2000 - 1000 leaves 1000, and a distance of 500 gives 0.5. The negated comparison below also
    // turns away a NaN.
    const float divisor = content.size()[axis] - viewport->rect().size()[axis];
    // A list that fits its viewport has nowhere to go.
    if (!(divisor > 0.0f) || !std::isfinite(divisor)) return 0.0f;
    return distance / divisor;
}

float UIExtensions::Shifted(const ScrollRect& scrollRect, float distance) {
    // Space runs upwards and position 1 is the top, so a target below its wanted place gives a
    // positive distance and lowers the position.
    const float position = scrollRect.verticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, distance);
    // Clamp would let a NaN through, so a non-finite position becomes 0 first.
    return std::clamp(std::isfinite(position) ? position : 0.0f, 0.0f, 1.0f);
}

float UIExtensions::GetScrollToCenterPos(const ScrollRect& scrollRect, const RectTransform& target) {
    const RectTransform* viewport = Viewport(scrollRect);
    if (!viewport) return scrollRect.verticalNormalizedPosition();
    const Rect view = viewport->rect();
    const Rect bounds = TransformBoundsTo(&target, *viewport);
    // For an element 1000 units below the viewport's centre, in a list that can scroll 1000,
    // position 1 becomes 0.
    return Shifted(scrollRect, (view.yMin() + view.height * 0.5f) - bounds.center().y);
}

float UIExtensions::GetScrollToTopPos(const ScrollRect& scrollRect, const RectTransform& target) {
    const RectTransform* viewport = Viewport(scrollRect);
    if (!viewport) return scrollRect.verticalNormalizedPosition();
    const Rect view = viewport->rect();
    const Rect bounds = TransformBoundsTo(&target, *viewport);
    // Top edge against top edge: a row whose top is 600 units below the viewport's moves position
    // 1 to 0.4 when 1000 units can be scrolled.
    return Shifted(scrollRect, (view.yMin() + view.height) - (bounds.center().y + bounds.height * 0.5f));
}

void UIExtensions::ScrollToCenter(ScrollRect& scrollRect, const RectTransform& target) {
    scrollRect.SetVerticalNormalizedPosition(GetScrollToCenterPos(scrollRect, target));
}

Platform::Tween::Sequence UIExtensions::TweenTo(ScrollRect& scrollRect, float end, float duration) {
    Platform::Tween::Sequence sequence = Platform::Tween::Sequence::Create(scrollRect.world());
    // Ties the sequence to the scroll view's lifetime.
    sequence.SetLink(scrollRect.aliveHandle());
    // The callbacks run in later frames, when the scroll view may be gone, so they hold a Ref and
    // check it at each use. The setter gets the eased value unclamped, which lets the overshoot
    // show.
    Platform::Engine::Ref<ScrollRect> view(&scrollRect);
    sequence.Append(Platform::Tween::Tweens::To(
                        scrollRect.world(), [view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
                        [view](float value) {
                            if (ScrollRect* alive = view.Get()) alive->SetVerticalNormalizedPosition(value);
                        },
                        end, duration)
                        .SetEase(Platform::Tween::Ease::OutBack));
    return sequence;
}

Platform::Tween::Sequence UIExtensions::SmoothScrollToCenter(ScrollRect& scrollRect, const RectTransform& target,
                                                             float duration) {
    // The end is worked out once, before the tween starts; later changes to the layout don't move
    // it.
    return TweenTo(scrollRect, GetScrollToCenterPos(scrollRect, target), duration);
}

Platform::Tween::Sequence UIExtensions::ScrollToTop(ScrollRect& scrollRect, const RectTransform& target,
                                                    float duration) {
    return TweenTo(scrollRect, GetScrollToTopPos(scrollRect, target), duration);
}

} // namespace Tamsel::Brovan::Game::UI

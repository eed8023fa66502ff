#pragma once

#include "Platform/Engine/Rect.h"
#include "Platform/Tween/Sequence.h"

namespace Platform::UI {
class RectTransform;
class ScrollRect;
} // namespace Platform::UI

namespace Tamsel::Brovan::Game::UI {

// Scroll helpers that bring an element of a vertical scroll view into view. The viewport is the scroll
// view's viewport, or its own box when it has none. Positions are the view's normalised positions (1 is the
// top); the ends are clamped to [0, 1], the out-back tweens may pass them on their way.
class UIExtensions {
public:
    // The box, in target's own space (origin at its pivot, canvas units), that holds the four corners of
    // source; empty without a source or a target.
    static Platform::Engine::Rect TransformBoundsTo(const Platform::UI::RectTransform* source,
                                                    const Platform::UI::RectTransform& target);
    // distance over (content size - viewport size) along the axis (0 x, 1 y, 2 depth, which is flat). A
    // content no larger than its viewport does not scroll: 0.
    static float NormalizeScrollDistance(const Platform::UI::ScrollRect& scrollRect, int axis, float distance);

    static void ScrollToCenter(Platform::UI::ScrollRect& scrollRect, const Platform::UI::RectTransform& target);
    static Platform::Tween::Sequence SmoothScrollToCenter(Platform::UI::ScrollRect& scrollRect,
                                                          const Platform::UI::RectTransform& target, float duration);
    // The target's top edge to the viewport's.
    static Platform::Tween::Sequence ScrollToTop(Platform::UI::ScrollRect& scrollRect,
                                                 const Platform::UI::RectTransform& target, float duration);
    static float GetScrollToCenterPos(const Platform::UI::ScrollRect& scrollRect,
                                      const Platform::UI::RectTransform& target);
    static float GetNormalizedPos(const Platform::UI::ScrollRect& scrollRect,
                                  const Platform::UI::RectTransform& target) {
        return GetScrollToCenterPos(scrollRect, target);
    }
    static float GetScrollToTopPos(const Platform::UI::ScrollRect& scrollRect,
                                   const Platform::UI::RectTransform& target);

private:
    static const Platform::UI::RectTransform* Viewport(const Platform::UI::ScrollRect& scrollRect);
    // The vertical position moved by that distance in the viewport's space, clamped.
    static float Shifted(const Platform::UI::ScrollRect& scrollRect, float distance);
    static Platform::Tween::Sequence TweenTo(Platform::UI::ScrollRect& scrollRect, float end, float duration);
};

} // namespace Tamsel::Brovan::Game::UI

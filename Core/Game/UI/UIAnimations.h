#pragma once

#include "Platform/Tween/Sequence.h"

namespace Platform::UI {
class CanvasGroup;
}

namespace Tamsel::Core::UI {

// The short tween sequences that menus, popups, tabs and widgets are animated with. Each helper takes the
// canvas group of the element (its scene object, box and layout element are reached through it) and returns
// a new sequence tied to the element, which starts by itself at the next tween update unless it is placed in
// another sequence. Callbacks at a sequence's start run when it starts playing; values said to be taken "now"
// are read when the helper is called. To activate is to set the element's object active; positions and sizes
// are the anchored position and the size delta of its box, preferred sizes those of its layout element (an
// element without one keeps its own). Tweens without an ease take the library's default.
class UIAnimations {
public:
    using CanvasGroup = Platform::UI::CanvasGroup;
    using Sequence = Platform::Tween::Sequence;

    // Activate; alpha to 1. The alpha is not set at the start: an element at alpha 1 shows no fade.
    static Sequence FadeIn(CanvasGroup& group, float duration);
    // Alpha to 0; deactivate.
    static Sequence FadeOut(CanvasGroup& group, float duration);

    // Activate, alpha 0, at (x now, startY); alpha to 1 with the position to (x now, finalY).
    static Sequence AppearVertical(CanvasGroup& group, float startY, float finalY, float duration);
    // Activate, alpha 0, at (startX, y now); alpha to 1 with the position to (finalX, y now).
    static Sequence AppearHorizontal(CanvasGroup& group, float startX, float finalX, float duration);
    // Offsets from the position now: alpha 1 at now + (0, startY); alpha to 0 with the position to
    // now + (0, finalY); deactivate.
    static Sequence DisappearVertical(CanvasGroup& group, float startY, float finalY, float duration);
    // The same across: now + (startX, 0) to now + (finalX, 0).
    static Sequence DisappearHorizontal(CanvasGroup& group, float startX, float finalX, float duration);

    // Activate and scale 0; scale to 1 with an out-back ease of that overshoot.
    static Sequence BouncyScaleIn(CanvasGroup& group, float bounciness, float duration);
    // Scale 1; scale to 0 with an in-back ease of that overshoot; deactivate.
    static Sequence BouncyScaleOut(CanvasGroup& group, float bounciness, float duration);

    // Size (startWidth, height now) to (finalWidth, height now); the vertical one the other way round.
    static Sequence ResizeHorizontal(CanvasGroup& group, float startWidth, float finalWidth, float duration);
    static Sequence ResizeVertical(CanvasGroup& group, float startHeight, float finalHeight, float duration);
    // The same on the preferred size.
    static Sequence ResizeHorizontalLayout(CanvasGroup& group, float startWidth, float finalWidth, float duration);
    static Sequence ResizeVerticalLayout(CanvasGroup& group, float startHeight, float finalHeight, float duration);

    // Activate, alpha 0, size (startWidth, height now); alpha to 1 with the size to (finalWidth, height now).
    static Sequence AppearResizingHorizontal(CanvasGroup& group, float startWidth, float finalWidth, float duration);
    // Alpha 1, size (startWidth, height now); alpha to 0 with the size to (finalWidth, height now); deactivate.
    static Sequence DisappearResizingHorizontal(CanvasGroup& group, float startWidth, float finalWidth, float duration);
};

} // namespace Tamsel::Core::UI

#pragma once

#include "Platform/Tween/Sequence.h"

namespace Platform::UI {
class CanvasGroup;
}

namespace Tamsel::Core::UI {

// The short tween sequences that menus, popups and screens are animated with. Each helper takes the canvas
// group of the element (its scene object and transform are reached through it), returns a new sequence tied
// to the element, which starts by itself at the next tween update unless it is placed in another sequence.
// Callbacks at a sequence's start run when it starts playing; values said to be taken "now" are read when the
// helper is called. To activate is to set the element's object active. Positions are local positions.
class UIAnimations {
public:
    // Activate; alpha to 1. The alpha is not set at the start: an element at alpha 1 shows no fade.
    static Platform::Tween::Sequence FadeIn(Platform::UI::CanvasGroup& group, float duration);
    // Alpha to 0; deactivate.
    static Platform::Tween::Sequence FadeOut(Platform::UI::CanvasGroup& group, float duration);
    // Activate and scale 0; scale to 1 with an out-back ease of that overshoot.
    static Platform::Tween::Sequence BouncyScaleIn(Platform::UI::CanvasGroup& group, float bounciness, float duration);
    // Scale 1; scale to 0 with an in-back ease of that overshoot; deactivate.
    static Platform::Tween::Sequence BouncyScaleOut(Platform::UI::CanvasGroup& group, float bounciness, float duration);
    // Activate, alpha 0, x = startX (y now); alpha to 1 with x to finalX.
    static Platform::Tween::Sequence AppearHorizontal(Platform::UI::CanvasGroup& group, float startX, float finalX,
                                                      float duration);
    // Alpha 1, x = now + startX; alpha to 0 with x to now + finalX; deactivate.
    static Platform::Tween::Sequence DisappearHorizontal(Platform::UI::CanvasGroup& group, float startX, float finalX,
                                                         float duration);
};

} // namespace Tamsel::Core::UI

#pragma once

#include "Platform/Tween/Tween.h"

namespace Platform::UI {

class CanvasGroup;

// Tweens of UI elements, tied to the element they move.
class UITweens {
public:
    // The group's alpha to `alpha`.
    static Tween::Tween Fade(CanvasGroup& group, float alpha, float duration);
};

} // namespace Platform::UI

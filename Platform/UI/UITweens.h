#pragma once

#include "Platform/Engine/Color32.h"
#include "Platform/Tween/Tween.h"

#include <glm/vec2.hpp>

namespace Platform::UI {

class CanvasGroup;
class Graphic;
class LayoutElement;
class RectTransform;

// Tweens of UI elements, tied to the element they move (they die with it) and with it as their target (so
// that Tweens::Kill stops them).
class UITweens {
public:
    // The group's alpha.
    static Tween::Tween Fade(CanvasGroup& group, float alpha, float duration);
    // The tint of a picture or a text, each channel on its way.
    static Tween::Tween Color(Graphic& graphic, Engine::Color32 color, float duration);
    // The box's anchored position, and its size delta (its size, with its anchors together).
    static Tween::Tween AnchorPos(RectTransform& rect, glm::vec2 position, float duration);
    static Tween::Tween Size(RectTransform& rect, glm::vec2 sizeDelta, float duration);
    // The preferred width and height a layout group reads.
    static Tween::Tween PreferredSize(LayoutElement& element, glm::vec2 size, float duration);
};

} // namespace Platform::UI

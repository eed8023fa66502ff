/*
 * Slides a panel's content vertically while it and its backdrop fade, and keeps the content's rest
 * place across the menu's life. Initialize records that place and jumps to the hidden state, Show
 * returns to the recorded height, and Dispose restores the full position. Initialize must
 * therefore run before Show, which would otherwise aim at y 0.
 */
#include "Game/UI/Animations/SlideBottomMenuAnimation.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"

namespace Tamsel::Brovan::Game::UI {

using Core::UI::UIAnimations;

namespace {

Platform::UI::RectTransform* Box(Platform::UI::CanvasGroup* group) {
    return group ? group->gameObject().GetComponent<Platform::UI::RectTransform>() : nullptr;
}

} // namespace

void SlideBottomMenuAnimation::Initialize() {
    if (const Platform::UI::RectTransform* box = Box(content.Get())) {
        // Read before Hide moves the content, or the shifted place would become the rest place.
        startPosition = box->anchoredPosition();
        startY = startPosition.y;
    }
    Platform::Tween::Sequence hidden = Hide();
    hidden.Complete(false);
}

void SlideBottomMenuAnimation::Dispose() {
    // Undoes the hidden shift, so a later Initialize records the true rest place again.
    if (Platform::UI::RectTransform* box = Box(content.Get())) box->SetAnchoredPosition(startPosition);
}

Platform::Tween::Sequence SlideBottomMenuAnimation::Show() {
    Platform::Tween::Sequence sequence = NewSequence();
    Platform::UI::CanvasGroup* shown = content.Get();
    Platform::UI::CanvasGroup* backdrop = background.Get();
    if (!shown || !backdrop) return sequence;
    // With a rest y of 40 the content travels from -500 to 40, 540 units in all.
    sequence.Append(UIAnimations::AppearVertical(*shown, -TRAVEL, startY, DURATION))
        .Join(UIAnimations::FadeIn(*shown, DURATION))
        .Join(UIAnimations::FadeIn(*backdrop, DURATION));
    return sequence;
}

Platform::Tween::Sequence SlideBottomMenuAnimation::Hide() {
    Platform::Tween::Sequence sequence = NewSequence();
    Platform::UI::CanvasGroup* shown = content.Get();
    Platform::UI::CanvasGroup* backdrop = background.Get();
    if (!shown || !backdrop) return sequence;
    sequence.Append(UIAnimations::DisappearVertical(*shown, 0.0f, -TRAVEL, DURATION))
        .Join(UIAnimations::FadeOut(*shown, DURATION))
        .Join(UIAnimations::FadeOut(*backdrop, DURATION));
    return sequence;
}

} // namespace Tamsel::Brovan::Game::UI

/*
 * Builds the show and hide sequences of a popup from three tweens each: a bouncy scale of the
 * content, with fades of the content and the backdrop joined to it.
 */
#include "Game/UI/Animations/ShowUpMenuAnimation.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Brovan::Game::UI {

using Core::UI::UIAnimations;

Platform::Tween::Sequence ShowUpMenuAnimation::Show() {
    Platform::Tween::Sequence sequence = NewSequence();
    Platform::UI::CanvasGroup* shown = content.Get();
    Platform::UI::CanvasGroup* backdrop = background.Get();
    // With either group unset the caller still gets a sequence, just an empty one.
    if (!shown || !backdrop) return sequence;
    // The joins start both fades together with the scale, so the whole takes 0.2 s, not 0.6 s.
    sequence.Append(UIAnimations::BouncyScaleIn(*shown, BOUNCINESS, DURATION))
        .Join(UIAnimations::FadeIn(*shown, DURATION))
        .Join(UIAnimations::FadeIn(*backdrop, DURATION));
    return sequence;
}

Platform::Tween::Sequence ShowUpMenuAnimation::Hide() {
    Platform::Tween::Sequence sequence = NewSequence();
    Platform::UI::CanvasGroup* shown = content.Get();
    Platform::UI::CanvasGroup* backdrop = background.Get();
    if (!shown || !backdrop) return sequence;
    sequence.Append(UIAnimations::BouncyScaleOut(*shown, BOUNCINESS, DURATION))
        .Join(UIAnimations::FadeOut(*shown, DURATION))
        .Join(UIAnimations::FadeOut(*backdrop, DURATION));
    return sequence;
}

} // namespace Tamsel::Brovan::Game::UI

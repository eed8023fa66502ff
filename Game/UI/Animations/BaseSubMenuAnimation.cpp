/*
 * Builds the fade sequences of a tab page, which the owner plays as part of its own.
 */
#include "Game/UI/Animations/BaseSubMenuAnimation.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Brovan::Game::UI {

Platform::Tween::Sequence BaseSubMenuAnimation::Show() {
    Platform::Tween::Sequence sequence = NewSequence();
    // Without a canvas group the sequence stays empty but is still returned, so the owner can
    // append it without a special case.
    if (Platform::UI::CanvasGroup* shown = content.Get())
        sequence.Append(Core::UI::UIAnimations::FadeIn(*shown, DURATION));
    return sequence;
}

Platform::Tween::Sequence BaseSubMenuAnimation::Hide() {
    Platform::Tween::Sequence sequence = NewSequence();
    if (Platform::UI::CanvasGroup* shown = content.Get())
        sequence.Append(Core::UI::UIAnimations::FadeOut(*shown, DURATION));
    return sequence;
}

} // namespace Tamsel::Brovan::Game::UI

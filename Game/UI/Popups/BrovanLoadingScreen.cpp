/*
 * Builds the tween sequences that bring the loading screen in and take it away. Showing restores
 * the logo's opacity and fades in the canvas group; hiding fades the logo first and the group
 * after it. Both cope with a missing logo or group.
 */
#include "Game/UI/Popups/BrovanLoadingScreen.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITweens.h"

namespace Tamsel::Brovan::Game::UI {

using Core::UI::UIAnimations;

namespace {

Platform::Engine::Color32 WithAlpha(Platform::Engine::Color32 color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

} // namespace

Platform::Tween::Sequence BrovanLoadingScreen::ShowInternal() {
    Platform::Tween::Sequence sequence = NewSequence();
    // The last hide left the logo at alpha 0, so without this a second showing would have no logo.
    if (Platform::UI::Image* shown = logo.Get()) shown->color = WithAlpha(shown->color, 255);
    if (Platform::UI::CanvasGroup* group = canvasGroup()) sequence.Append(UIAnimations::FadeIn(*group, SHOW_FADE));
    return sequence;
}

Platform::Tween::Sequence BrovanLoadingScreen::HideInternal() {
    Platform::Tween::Sequence sequence = NewSequence();
    if (Platform::UI::Image* shown = logo.Get())
        sequence.Append(Platform::UI::UITweens::Color(*shown, WithAlpha(shown->color, 0), LOGO_FADE));
    else
        sequence.AppendInterval(LOGO_FADE);
    if (Platform::UI::CanvasGroup* group = canvasGroup()) sequence.Append(UIAnimations::FadeOut(*group, HIDE_FADE));
    return sequence;
}

} // namespace Tamsel::Brovan::Game::UI

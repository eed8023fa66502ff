/*
 * Fades a header's canvas group in and out and writes turn and progress values to its widgets.
 * Show and Hide build a sequence, pass it to Restart and return it for the caller; the setters
 * touch no sequence.
 */
#include "Game/UI/Widgets/Cases/TrialProgressHeader.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Platform/Common/Placeholders.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

using Platform::Tween::Sequence;

void TrialProgressHeader::Restart(Sequence next) {
    // The previous fade is stopped first, so that a Hide during a Show doesn't leave two tweens
    // pulling the same alpha in opposite directions.
    sequence.Kill();
    sequence = next;
    sequence.SetLink(aliveHandle());
}

Sequence TrialProgressHeader::Show() {
    Sequence next = Sequence::Create(world());
    Platform::UI::CanvasGroup* group = canvas.Get();
    // This early return skips Restart, so a fade already running goes on.
    if (IsVisible() || !group) return next;
    group->alpha = 0.0f;
    next.Append(Core::UI::UIAnimations::FadeIn(*group, FADE_DURATION));
    Restart(next);
    return next;
}

Sequence TrialProgressHeader::Hide() {
    Sequence next = Sequence::Create(world());
    Platform::UI::CanvasGroup* group = canvas.Get();
    if (!IsVisible() || !group) return next;
    next.Append(Core::UI::UIAnimations::FadeOut(*group, FADE_DURATION));
    Restart(next);
    return next;
}

void TrialProgressHeader::SetSteps(std::int32_t step, std::int32_t maxSteps) {
    if (Platform::UI::Text* label = stepsLabel.Get())
        label->text = Platform::FillPlaceholders("{0}/{1}", {std::to_string(step), std::to_string(maxSteps)});
    // Step 2 of 5 fills 0.4; a maximum of 0 or less gives an empty dial instead of a division by
    // zero.
    if (Platform::UI::Image* fill = stepsFill.Get())
        fill->fillAmount = maxSteps > 0 ? static_cast<float>(step) / static_cast<float>(maxSteps) : 0.0f;
}

float TrialProgressHeader::SetProgress(float value) {
    ResetProgress(value);
    return PROGRESS_SECONDS;
}

void TrialProgressHeader::ResetProgress(float value) {
    if (Platform::UI::Slider* bar = progress.Get()) bar->SetValue(value);
}

} // namespace Tamsel::Brovan::Game::UI

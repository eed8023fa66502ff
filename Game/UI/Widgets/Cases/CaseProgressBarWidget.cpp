/*
 * Drives two progress sliders and a marker from one case controller. SetData stores the controller
 * and places the marker, which Refresh doesn't move; Refresh then reads the progress and hands
 * each slider to MoveTo, which sets it or joins a tween to the shared sequence.
 */
#include "Game/UI/Widgets/Cases/CaseProgressBarWidget.h"

#include "Game/Cases/BrovanCaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Platform/Tween/Tweens.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::UI {

void CaseProgressBarWidget::SetData(Cases::BrovanCaseController& shown) {
    caseController = &shown;
    if (Platform::UI::Slider* marker = hammer.Get()) marker->SetValue(shown.MinProgressToTrial());
    Refresh(false);
}

void CaseProgressBarWidget::Refresh(bool animate) {
    if (!caseController) return;
    const float progress = caseController->Model().Progress();
    // With a trial minimum of 0.5, progress 0.3 gives 0.3 and progress 0.7 gives 0.5. The inner
    // max keeps the upper bound from falling below 0, which std::clamp requires.
    const float minimum = std::clamp(progress, 0.0f, std::max(0.0f, caseController->MinProgressToTrial()));
    // An earlier animation must stop first, or it would go on writing old values over the new
    // ones.
    sequence.Kill();
    if (animate) {
        sequence = Platform::Tween::Sequence::Create(world());
        sequence.SetLink(aliveHandle());
    }
    MoveTo(progressFullSlider.Get(), progress, animate);
    MoveTo(progressMinSlider.Get(), minimum, animate);
}

void CaseProgressBarWidget::MoveTo(Platform::UI::Slider* slider, float value, bool animate) {
    if (!slider) return;
    if (!animate) {
        slider->SetValue(value);
        return;
    }
    const Platform::Engine::Ref<Platform::UI::Slider> target(slider);
    sequence.Join(Platform::Tween::Tweens::To(
        world(), [target] { return target ? target->value() : 0.0f; },
        [target](float v) {
            if (Platform::UI::Slider* s = target.Get()) s->SetValue(v);
        },
        value, ANIMATION_DURATION));
}

} // namespace Tamsel::Brovan::Game::UI

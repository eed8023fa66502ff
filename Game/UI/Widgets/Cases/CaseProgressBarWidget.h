#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/Slider.h"

namespace Tamsel::Brovan::Game::Cases {
class BrovanCaseController;
}

namespace Tamsel::Brovan::Game::UI {

// A case's progress: the full bar at its progress, the part below the trial minimum filled up to that minimum,
// and the hammer marking where the trial becomes possible.
class CaseProgressBarWidget : public Platform::Engine::Component {
public:
    static constexpr float ANIMATION_DURATION = 0.2f;

    Platform::Engine::Ref<Platform::UI::Slider> progressFullSlider;
    Platform::Engine::Ref<Platform::UI::Slider> progressMinSlider;
    Platform::Engine::Ref<Platform::UI::Slider> hammer;

    static void DescribeFields(Platform::Fields::Fields<CaseProgressBarWidget>& f) {
        f("progressFullSlider", &CaseProgressBarWidget::progressFullSlider).Required();
        f("progressMinSlider", &CaseProgressBarWidget::progressMinSlider).Required();
        f("hammer", &CaseProgressBarWidget::hammer);
    }

    // The owner sets the case again whenever it shows another one; it outlives the owner's page.
    void SetData(Cases::BrovanCaseController& caseController);
    // Tweened over 0.2 s when animated, else at once.
    void Refresh(bool animate);

private:
    void MoveTo(Platform::UI::Slider* slider, float value, bool animate);

    Cases::BrovanCaseController* caseController = nullptr;
    Platform::Tween::Sequence sequence;
};

} // namespace Tamsel::Brovan::Game::UI

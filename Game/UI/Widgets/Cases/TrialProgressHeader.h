#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::UI {

// The header over the court: the verdict bar (the player's side at 1) and the turn dial ("2/5"). It fades in
// and out; the values are set at once.
class TrialProgressHeader : public Platform::Engine::Component {
public:
    static constexpr float FADE_DURATION = 0.2f;
    // What the verdict's move is given to play, for the staging to wait.
    static constexpr float PROGRESS_SECONDS = 2.0f;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> canvas;
    Platform::Engine::Ref<Platform::UI::Slider> progress;
    Platform::Engine::Ref<Platform::UI::Text> stepsLabel;
    Platform::Engine::Ref<Platform::UI::Image> stepsFill;

    static void DescribeFields(Platform::Fields::Fields<TrialProgressHeader>& f) {
        f("canvas", &TrialProgressHeader::canvas).Required();
        f("progress", &TrialProgressHeader::progress);
        f("stepsLabel", &TrialProgressHeader::stepsLabel);
        f("stepsFill", &TrialProgressHeader::stepsFill);
    }

    bool IsVisible() const { return gameObject().activeSelf(); }
    // A fade in from transparent over 0.2 s unless it is visible (then an empty sequence).
    Platform::Tween::Sequence Show();
    // A fade out over 0.2 s when it is visible (else an empty sequence).
    Platform::Tween::Sequence Hide();
    void SetSteps(std::int32_t step, std::int32_t maxSteps);
    // The bar at the value (0 to 1); returns the seconds the staging gives it.
    float SetProgress(float value);
    void ResetProgress(float value);

private:
    void Restart(Platform::Tween::Sequence next);

    Platform::Tween::Sequence sequence;
};

} // namespace Tamsel::Brovan::Game::UI

/*
 * Replaces the click on release with clicks counted out in Update while the button is held.
 * StartClick resets the count and delay, Update compares engine time with TimeLastClick, and
 * OnClickDetected in the base stores that time anew.
 */
#include "Core/Game/UI/Buttons/ButtonRepeatable.h"

#include "Platform/Tween/Tweens.h"

#include <algorithm>

namespace Tamsel::Core::UI {

void ButtonRepeatable::StartClick() {
    IsPressedDown = true;
    ShowClickDownAnimation(CLICK_ANIMATION_SECONDS);
    if (!Interactable()) return;
    ClicksCount = 0;
    _timeLastClickFx = 0.0;
    _clickDelay = _startClicksDelay;
}

void ButtonRepeatable::ReleaseClick() {
    KillTransformTweens();
    ShowClickReleasedAnimation(CLICK_ANIMATION_SECONDS);
    IsPressedDown = false;
}

void ButtonRepeatable::Update() {
    if (!IsPressedDown) return;
    if (!Interactable()) {
        ReleaseClick();
        return;
    }
    if (!IsPointerInside) return;
    const double now = Now();
    if (ClicksCount == 1) {
        if (now < TimeLastClick + _secondClickDelay) return;
        // The count is raised before the click, so onClick listeners read the number of the
        // current click.
        ClicksCount = 2;
        OnClickDetected();
        _clickDelay = _startClicksDelay;
        return;
    }
    if (now < TimeLastClick + _clickDelay) return;
    const int n = ClicksCount + 1;
    ClicksCount = n;
    const float progress =
        _clicksForFinalDelay > 0 ? std::clamp(static_cast<float>(n) / _clicksForFinalDelay, 0.0f, 1.0f) : 1.0f;
    // With the default settings click 3 gives progress 0.12 and a delay of 0.182 s, and click 25
    // reaches 0.05 s. Set before OnClickDetected because ShowClickAnimation uses it as its
    // duration.
    _clickDelay = _startClicksDelay + (_finalClicksDelay - _startClicksDelay) * progress;
    OnClickDetected();
}

void ButtonRepeatable::ShowClickAnimation() {
    KillTransformTweens();
    Platform::Tween::Tweens::Scale(transform(), glm::vec3(0.95f), _clickDelay)
        .SetEase(Platform::Tween::Ease::Flash, 2.0f)
        .SetLink(aliveHandle());
    const double now = Now();
    if (now - _timeLastClickFx < _clickFxMinDelay) return;
    _timeLastClickFx = now;
    ShowClickFxFeedback();
}

} // namespace Tamsel::Core::UI

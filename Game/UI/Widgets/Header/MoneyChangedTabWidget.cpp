/*
 * Plays the money notice as a single tween sequence. Show fills the labels and queues slide in,
 * wait and slide out, while Hide queues only a fade. Both hand their sequence to Restart, which
 * kills the running one, so two animations never pull at the same canvas group. Initialising has
 * to come before the first Show, because it records the resting height the slide ends at.
 */
#include "Game/UI/Widgets/Header/MoneyChangedTabWidget.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Platform/UI/RectTransform.h"

#include <cmath>

namespace Tamsel::Brovan::Game::UI {

using Core::UI::UIAnimations;

// The sign is picked here and the formatter gets the absolute value, so -20 becomes "-" plus the
// text for 20 and no second minus can appear.
std::string MoneyChangedTabWidget::AmountText(double amount) {
    return (amount < 0.0 ? "-" : "+") + Core::Game::Utils::ExtensionsUtil::ToShortUnitWithUnits(std::fabs(amount));
}

void MoneyChangedTabWidget::InitializeInternal() {
    // Without a RectTransform the resting height stays 0.
    if (auto* box = GetComponent<Platform::UI::RectTransform>()) restY = box->anchoredPosition().y;
    if (Platform::UI::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
    gameObject().SetActive(false);
}

void MoneyChangedTabWidget::DisposeInternal() { sequence.Kill(); }

void MoneyChangedTabWidget::Restart(Platform::Tween::Sequence next) {
    sequence.Kill();
    sequence = next;
    sequence.SetLink(aliveHandle());
}

void MoneyChangedTabWidget::Show(double amount, const std::string& conceptText) {
    Platform::UI::CanvasGroup* group = canvasGroup.Get();
    if (amount == 0.0 || !group) return;
    if (Platform::UI::Text* label = amountLabel.Get()) label->text = AmountText(amount);
    if (Platform::UI::Text* label = conceptLabel.Get()) label->text = conceptText;
    Platform::Tween::Sequence next = Platform::Tween::Sequence::Create(world());
    next.Append(UIAnimations::AppearVertical(*group, restY + slideOffset, restY, SLIDE_DURATION));
    next.AppendInterval(visibleTime);
    next.Append(UIAnimations::DisappearVertical(*group, 0.0f, slideOffset, SLIDE_DURATION));
    Restart(next);
}

void MoneyChangedTabWidget::Hide() {
    Platform::UI::CanvasGroup* group = canvasGroup.Get();
    // With no group or an inactive object there is nothing to fade, so stopping the sequence is
    // enough.
    if (!group || !gameObject().activeSelf()) {
        sequence.Kill();
        return;
    }
    Platform::Tween::Sequence next = Platform::Tween::Sequence::Create(world());
    next.Append(UIAnimations::FadeOut(*group, SLIDE_DURATION));
    Restart(next);
}

} // namespace Tamsel::Brovan::Game::UI

#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// The notice of a money change under the header: the signed amount in short units with its conceptText, sliding
// down into place and out again after its visible time.
class MoneyChangedTabWidget : public Core::UI::BaseWidget {
public:
    static constexpr float SLIDE_DURATION = 0.2f;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> canvasGroup;
    Platform::Engine::Ref<Platform::UI::Text> amountLabel;
    Platform::Engine::Ref<Platform::UI::Text> conceptLabel;
    // Seconds the notice stays in place.
    float visibleTime = 2.0f;
    // How far above its place it slides from and to.
    float slideOffset = 60.0f;

    static void DescribeFields(Platform::Fields::Fields<MoneyChangedTabWidget>& f) {
        f("canvasGroup", &MoneyChangedTabWidget::canvasGroup).Required();
        f("amountLabel", &MoneyChangedTabWidget::amountLabel).Required();
        f("conceptLabel", &MoneyChangedTabWidget::conceptLabel);
        f("visibleTime", &MoneyChangedTabWidget::visibleTime).Min(0);
        f("slideOffset", &MoneyChangedTabWidget::slideOffset);
    }

    // Nothing for an amount of 0.
    void Show(double amount, const std::string& conceptText);
    // Stops the notice and fades it out.
    void Hide();
    bool IsShown() const { return gameObject().activeSelf(); }
    // "+1.5K" or "-20".
    static std::string AmountText(double amount);

protected:
    // Placed hidden.
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    void Restart(Platform::Tween::Sequence next);

    Platform::Tween::Sequence sequence;
    float restY = 0.0f;
};

} // namespace Tamsel::Brovan::Game::UI

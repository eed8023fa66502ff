#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Widgets/AlertMessageWidget.h"
#include "Game/UI/Widgets/ZoneBuildProgressBar.h"
#include "Platform/Common/LivenessToken.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}
namespace Tamsel::Brovan::Game::Improvements {
class BrovanZoneImprovementSubController;
}

namespace Tamsel::Brovan::Game::UI {

class IZoneLevelWidgetEventsListener;

// A zone's level in its menu, in one of four looks: the level under way with its progress and the gems button
// that finishes it (the shop on coins when the gems fall short); the next level offered with its money price,
// pressable once what it needs is met (else the alert says what is missing, with the button that leads there);
// the current level with its tier's progress while the tier is not complete; the last level.
class ZoneLevelWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    enum class eLook { LEVEL_UP_IN_PROGRESS, NEXT_LEVEL, CURRENT_LEVEL, MAX_LEVEL };

    Platform::Engine::Ref<Platform::UI::Text> levelLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> currentLevelPanel;
    Platform::Engine::Ref<Platform::UI::Slider> tierProgressSlider;
    Platform::Engine::Ref<Platform::Engine::SceneObject> nextLevelPanel;
    Platform::Engine::Ref<Platform::UI::Text> nextLevelLabel;
    Platform::Engine::Ref<BuyButton> levelUpButton;
    Platform::Engine::Ref<AlertMessageWidget> alertMessageWidget;
    Platform::Engine::Ref<Core::UI::ButtonBase> solveDependencyButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> levelUpInProgressPanel;
    Platform::Engine::Ref<ZoneBuildProgressBar> progressBar;
    Platform::Engine::Ref<BuyButton> accelerateButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> maxLevelPanel;

    static void DescribeFields(Platform::Fields::Fields<ZoneLevelWidget>& f) {
        f("levelLabel", &ZoneLevelWidget::levelLabel);
        f("currentLevelPanel", &ZoneLevelWidget::currentLevelPanel);
        f("tierProgressSlider", &ZoneLevelWidget::tierProgressSlider);
        f("nextLevelPanel", &ZoneLevelWidget::nextLevelPanel).Required();
        f("nextLevelLabel", &ZoneLevelWidget::nextLevelLabel);
        f("levelUpButton", &ZoneLevelWidget::levelUpButton).Required();
        f("alertMessageWidget", &ZoneLevelWidget::alertMessageWidget);
        f("solveDependencyButton", &ZoneLevelWidget::solveDependencyButton);
        f("levelUpInProgressPanel", &ZoneLevelWidget::levelUpInProgressPanel).Required();
        f("progressBar", &ZoneLevelWidget::progressBar);
        f("accelerateButton", &ZoneLevelWidget::accelerateButton).Required();
        f("maxLevelPanel", &ZoneLevelWidget::maxLevelPanel);
    }

    // The services are looked up when used: some are bound with systems injected after the widget.
    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    // The zone and its improvements live with the scene's zones, as long as the menu that shows them; the
    // listener is the menu.
    void SetData(Brovan::Zones::BrovanZoneController& zone, Improvements::BrovanZoneImprovementSubController* tier,
                 IZoneLevelWidgetEventsListener* listener);
    void Refresh();
    eLook Look() const { return look; }
    Brovan::Zones::BrovanZoneController* Zone() const { return zone; }

    void OnLevelUpButtonClicked();
    void OnAccelerateButtonClicked();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

private:
    template <class T>
    T* Find() const;
    eLook ChooseLook() const;
    bool Building() const;

    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::BrovanZoneController* zone = nullptr;
    Improvements::BrovanZoneImprovementSubController* improvements = nullptr;
    IZoneLevelWidgetEventsListener* listener = nullptr;
    eLook look = eLook::CURRENT_LEVEL;
    int accelerateCost = 0;
    Platform::LivenessToken life;
};

} // namespace Tamsel::Brovan::Game::UI

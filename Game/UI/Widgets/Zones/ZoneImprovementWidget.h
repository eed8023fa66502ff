#pragma once

#include "Game/UI/Buttons/BuyButton.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Tamsel::Brovan::Improvements {
class ImprovementModel;
}

namespace Tamsel::Brovan::Game::UI {

class ZoneImprovementWidget;

class IZoneImprovementWidgetListener {
public:
    virtual ~IZoneImprovementWidgetListener() = default;
    virtual void OnImproveButtonClicked(ZoneImprovementWidget& widget) = 0;
};

// One improvement of the current tier: its name, description, level and progress, and its money button named
// "Improve_Button_" + the stat it raises; at the last level "UI_MAX" and no button. Kept by the improvement's
// id: the list finds the improvement again at each refresh.
class ZoneImprovementWidget : public Platform::Engine::ClonableComponent<ZoneImprovementWidget> {
public:
    static constexpr const char* BUTTON_PREFIX = "Improve_Button_";
    static constexpr const char* MAX_KEY = "UI_MAX";

    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Text> descriptionLabel;
    Platform::Engine::Ref<Platform::UI::Text> levelLabel;
    Platform::Engine::Ref<Platform::UI::Slider> progressSlider;
    Platform::Engine::Ref<BuyButton> improveButton;

    static void DescribeFields(Platform::Fields::Fields<ZoneImprovementWidget>& f) {
        f("nameLabel", &ZoneImprovementWidget::nameLabel);
        f("descriptionLabel", &ZoneImprovementWidget::descriptionLabel);
        f("levelLabel", &ZoneImprovementWidget::levelLabel);
        f("progressSlider", &ZoneImprovementWidget::progressSlider);
        f("improveButton", &ZoneImprovementWidget::improveButton).Required();
    }

    ZoneImprovementWidget() = default;
    // A pool's copy finds its own children again.
    ZoneImprovementWidget(const ZoneImprovementWidget& other);

    void SetData(const Brovan::Improvements::ImprovementModel& improvement, double price, std::string description,
                 IZoneImprovementWidgetListener* listener);
    void Refresh(const Brovan::Improvements::ImprovementModel& improvement, double price, std::string description);
    void Tick(float deltaTime);
    // Stops hearing the button (a row goes back to its pool cleared).
    void Clear();
    const std::string& ImprovementId() const { return improvementId; }

private:
    void Relink();

    std::string improvementId;
    IZoneImprovementWidgetListener* listener = nullptr;
    bool buttonReady = false;
    Platform::Engine::CopiedRef<Platform::UI::Text> nameInCopy, descriptionInCopy, levelInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Slider> progressInCopy;
    Platform::Engine::CopiedRef<BuyButton> buttonInCopy;
};

} // namespace Tamsel::Brovan::Game::UI

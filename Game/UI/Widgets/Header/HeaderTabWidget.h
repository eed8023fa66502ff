#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Currency {
class ICurrencyCapacityService;
}

namespace Tamsel::Brovan::Game::UI {

// One tab of the header bar: a label, and where the tab has them an icon, the vault's fill and a button.
class HeaderTabWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Text> label;
    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<Platform::UI::Slider> capacitySlider;
    Platform::Engine::Ref<Core::UI::ButtonBase> button;

    static void DescribeFields(Platform::Fields::Fields<HeaderTabWidget>& f) {
        f("label", &HeaderTabWidget::label).Required();
        f("icon", &HeaderTabWidget::icon);
        f("capacitySlider", &HeaderTabWidget::capacitySlider);
        f("button", &HeaderTabWidget::button);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectServices(Brovan::Currency::ICurrencyService* currencies,
                        const Tamsel::Currency::ICurrencyCapacityService* capacity) {
        this->currencies = currencies;
        this->capacity = capacity;
    }

    void RefreshText(const std::string& text);
    void RefreshIcon(const std::string& sprite);
    // Activates or deactivates the tab, only when that changes it.
    void RefreshVisibility(bool visible);
    // The slider at money over the money capacity (empty with no capacity).
    void RefreshCapacityGraphic();
    // The tab's button, whose click is the tab's; none when the tab has no button.
    Core::UI::ButtonBase* Button() const { return button.Get(); }
    const std::string& Text() const;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    Brovan::Currency::ICurrencyService* currencies = nullptr;
    const Tamsel::Currency::ICurrencyCapacityService* capacity = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI

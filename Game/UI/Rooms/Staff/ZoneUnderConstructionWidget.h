#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Buttons/ReduceTimeVideoButton.h"
#include "Game/UI/Widgets/ZoneBuildProgressBar.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::UI {

class IZoneUnderConstructionWidgetEventListener {
public:
    virtual ~IZoneUnderConstructionWidgetEventListener() = default;
    // After a paid instant finish succeeded.
    virtual void OnZoneBuildAccelerated() = 0;
};

// A room whose construction runs: its progress, the gems price that finishes it now (too few gems open the shop on
// its coins), and the rewarded video that shortens it while ads may skip build time.
class ZoneUnderConstructionWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    static constexpr const char* VIDEO_CONTEXT = "TIME_BUILDING";

    Platform::Engine::Ref<ZoneBuildProgressBar> zoneBuildProgressBar;
    Platform::Engine::Ref<BuyButton> endExtensionButton;
    Platform::Engine::Ref<ReduceTimeVideoButton> reduceTimeVideoButton;
    Platform::Engine::Ref<Platform::UI::Text> remainingAdsLabel;

    static void DescribeFields(Platform::Fields::Fields<ZoneUnderConstructionWidget>& f) {
        f("zoneBuildProgressBar", &ZoneUnderConstructionWidget::zoneBuildProgressBar);
        f("endExtensionButton", &ZoneUnderConstructionWidget::endExtensionButton).Required();
        f("reduceTimeVideoButton", &ZoneUnderConstructionWidget::reduceTimeVideoButton);
        f("remainingAdsLabel", &ZoneUnderConstructionWidget::remainingAdsLabel);
    }

    // The services are looked up when used: some are bound with systems injected after the menus.
    void Inject(Platform::DI::DiContainer& c) override { container = &c; }

    // The zone lives with its scene's zones, as long as the menu that shows it.
    void SetData(Brovan::Zones::BrovanZoneController& zone, IZoneUnderConstructionWidgetEventListener* listener);
    void Refresh();
    int EndExtensionPrice() const { return endExtensionPrice; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    template <class T>
    T* Service() const;
    bool AdsSkipBuildTime() const;
    void RefreshReduceTime();
    void OnEndExtension();
    void OnVideoWatched();

    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::BrovanZoneController* zone = nullptr;
    IZoneUnderConstructionWidgetEventListener* listener = nullptr;
    int endExtensionPrice = 0;
    int endListener = 0;
    int videoListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI

#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Buttons/ReduceTimeVideoButton.h"
#include "Game/UI/IRequirementDependencyResolveEventListener.h"
#include "Game/UI/Widgets/AlertMessageWidget.h"
#include "Game/UI/Widgets/ZoneBuildProgressBar.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <cstdint>

namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::UI {

class IBuildMenuEventsListener;

// The menu of a room not built yet: its name, description and build icon, its build's progress, and the build
// button with the money price, or, once the build runs, the gems button that ends it now and the video button
// that shortens it. What the next level still needs shows as an alert, with the button that leads to it. While it
// shows, the camera frames the room; the zoom it found comes back when it starts to hide.
class BuildMenu : public BrovanMenu, public IRequirementDependencyResolveEventListener {
public:
    static constexpr const char* AD_CONTEXT = "TIME_BUILDING";
    static constexpr float DEFAULT_ZOOM = 0.85f;
    static constexpr float VERTICAL_OFFSET = 0.45f;
    static constexpr float FOCUS_DURATION = 0.2f;
    static constexpr float RESET_ZOOM_DURATION = 0.5f;

    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> descriptionLabel;
    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<ZoneBuildProgressBar> zoneBuildProgressBar;
    Platform::Engine::Ref<AlertMessageWidget> alertMessageWidget;
    Platform::Engine::Ref<Core::UI::ButtonBase> solveDependencyButton;
    Platform::Engine::Ref<BuyButton> buildButton;
    Platform::Engine::Ref<BuyButton> accelerateBuildButton;
    Platform::Engine::Ref<ReduceTimeVideoButton> reduceTimeVideoButton;
    Platform::Engine::Ref<Platform::UI::Text> remainingAdsLabel;

    static void DescribeFields(Platform::Fields::Fields<BuildMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("titleLabel", &BuildMenu::titleLabel);
        f("descriptionLabel", &BuildMenu::descriptionLabel);
        f("icon", &BuildMenu::icon);
        f("zoneBuildProgressBar", &BuildMenu::zoneBuildProgressBar);
        f("alertMessageWidget", &BuildMenu::alertMessageWidget);
        f("solveDependencyButton", &BuildMenu::solveDependencyButton);
        f("buildButton", &BuildMenu::buildButton).Required();
        f("accelerateBuildButton", &BuildMenu::accelerateBuildButton).Required();
        f("reduceTimeVideoButton", &BuildMenu::reduceTimeVideoButton);
        f("remainingAdsLabel", &BuildMenu::remainingAdsLabel);
    }

    // The services are looked up when used: some are bound with systems injected after the menu.
    void Inject(Platform::DI::DiContainer& container) override;
    // Its controller, which outlives it.
    void SetListener(IBuildMenuEventsListener* controller) { listener = controller; }

    void SetData(Brovan::Zones::BrovanZoneController& zone);
    void Refresh();
    void RefreshReduceTimeElements();
    void FocusCameraOnZone(float duration);
    void ResetCameraZoom();
    // The zone shown; none before the first SetData.
    Brovan::Zones::BrovanZoneController* Zone() const { return zone; }
    int AccelerateBuildPrice() const { return accelerateBuildPrice; }
    float OriginalZoomFactor() const { return originalZoomFactor; }

    // A build or an investigation that ended may have met what the next level needs.
    void OnRequirementFinish() override { Refresh(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void PreShow() override;
    void PreHide() override;
    void PostHide() override;

private:
    template <class T>
    T* Find() const;
    bool IsBuiltOrBuilding() const;
    void OnAccelerateBuildButtonClicked();
    void OnSolveDependencyButtonClicked();
    void OnVideoWatched();

    Platform::DI::DiContainer* container = nullptr;
    IBuildMenuEventsListener* listener = nullptr;
    Brovan::Zones::BrovanZoneController* zone = nullptr;
    float originalZoomFactor = 1.0f;
    int accelerateBuildPrice = 0;
    // The wait the videos shorten, as given at SetData: a video that ends the build raises the level, and its
    // cooldown and count belong to the wait it shortened.
    std::string progressId;
    std::int32_t buildDuration = 0;
};

} // namespace Tamsel::Brovan::Game::UI

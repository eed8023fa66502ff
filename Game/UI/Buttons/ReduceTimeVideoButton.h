#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIEvent.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::UI {

// The button that shortens a wait (a build, an investigation) for a rewarded video. It shows, by precedence, that
// no video is left for this wait, the cooldown after the last one, the no-ads perk, a video ready, or none; a tap
// asks the video service for a video of its context, and a video watched to its end raises onVideoWatched (what
// it gives is the menu's).
class ReduceTimeVideoButton : public Core::UI::ButtonBase, public Video::IVideoEventsListener {
public:
    enum class eState { NO_ADS_LEFT, COOLDOWN, NO_ADS, AVAILABLE, UNAVAILABLE };

    // One tab per state, the one of the state shown active.
    Platform::Engine::Ref<Platform::Engine::SceneObject> noAdsLeftTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> cooldownTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> noAdsTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> availableTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> unavailableTab;
    Platform::Engine::Ref<Platform::UI::Text> cooldownLabel;
    // The time a video takes off.
    Platform::Engine::Ref<Platform::UI::Text> reductionLabel;

    Platform::UI::UIEvent<> onVideoWatched;

    static void DescribeFields(Platform::Fields::Fields<ReduceTimeVideoButton>& f) {
        ButtonBase::DescribeFields(f);
        f("noAdsLeftTab", &ReduceTimeVideoButton::noAdsLeftTab);
        f("cooldownTab", &ReduceTimeVideoButton::cooldownTab);
        f("noAdsTab", &ReduceTimeVideoButton::noAdsTab);
        f("availableTab", &ReduceTimeVideoButton::availableTab);
        f("unavailableTab", &ReduceTimeVideoButton::unavailableTab);
        f("cooldownLabel", &ReduceTimeVideoButton::cooldownLabel);
        f("reductionLabel", &ReduceTimeVideoButton::reductionLabel);
    }

    // The video and wait services are looked up when used (they may be bound with systems injected later).
    void Inject(Platform::DI::DiContainer& container) override;

    void SetData(std::string progressId, std::int32_t maxProgressTime, std::string context);
    void Refresh();
    // Hidden when a video would take nothing off that much time left; else shown with what it takes off.
    void RefreshReduceTime(std::int32_t remainingSeconds);
    // Shows itself and the count of the videos watched for its wait (the label may be null) exactly while the
    // remote switch for shortening waits with videos is on, then refreshes.
    void RefreshWithAdsWatched(Platform::UI::Text* remainingAdsLabel);
    // Each frame of its running wait, while that switch is on: follows the time left and ticks.
    void TickWait(std::int32_t remainingSeconds, float deltaTime);
    // Counts the cooldown down, and shows the next state once it is over.
    void Tick(float deltaTime);
    void SubscribeToEvents();
    void UnSubscribeToEvents();

    eState State() const { return state; }
    const std::string& Context() const { return context; }

    void OnVideoFinished() override;
    void OnVideoCanceled() override { Refresh(); }
    void OnVideoError() override { Refresh(); }

private:
    void OnClicked();
    void ShowState(eState shown);

    Platform::DI::DiContainer* container = nullptr;
    std::string progressId;
    std::int32_t maxProgressTime = 0;
    std::string context;
    eState state = eState::UNAVAILABLE;
    int clickListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI

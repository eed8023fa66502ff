#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIEvent.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::UI {

// A button that asks the video service for a rewarded video of its context; a video watched to its end marks
// it watched and raises onVideoWatched. It shows its watched tab once watched, else its video tab, with the
// no-ads tab over it when the perk is owned (no video is shown then) or the unavailable tab when no video is there.
class VideoButton : public Core::UI::ButtonBase, public Video::IVideoEventsListener {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> videoTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> watchedTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> noAdsTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> unavailableTab;

    Platform::UI::UIEvent<> onVideoWatched;

    static void DescribeFields(Platform::Fields::Fields<VideoButton>& f) {
        ButtonBase::DescribeFields(f);
        f("videoTab", &VideoButton::videoTab);
        f("watchedTab", &VideoButton::watchedTab);
        f("noAdsTab", &VideoButton::noAdsTab);
        f("unavailableTab", &VideoButton::unavailableTab);
    }

    // The video service is looked up when used (it may be bound with systems injected later).
    void Inject(Platform::DI::DiContainer& container) override;

    void SetContext(std::string videoContext) { context = std::move(videoContext); }
    const std::string& Context() const { return context; }
    void SetVideoAsNoWatchedYet() { watched = false; }
    bool IsVideoWatched() const { return watched; }
    void Refresh();
    void SubscribeToEvents();
    void UnSubscribeToEvents();

    void OnVideoFinished() override;
    void OnVideoCanceled() override { Refresh(); }
    void OnVideoError() override { Refresh(); }

private:
    void OnClicked();

    Platform::DI::DiContainer* container = nullptr;
    std::string context;
    bool watched = false;
    int clickListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI

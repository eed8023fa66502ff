#pragma once

#include "Game/UI/IShopMenuController.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI::Testing {

// The shop as menus' tests see it: the sections it was opened on.
struct RecordingShop : IShopMenuController {
    void Show(eFocusTarget target) override { shown.push_back(target); }
    void OnManagerHired() override {}
    void OnManagerFired() override {}
    void OnBuilderCreated() override {}
    std::vector<eFocusTarget> shown;
};

// Every video is there and watched to its end at once, its context kept; the no-ads offer shows when asked.
struct WatchedVideos : Video::IVideoService {
    int TotalVideosWatched() const override { return static_cast<int>(contexts.size()); }
    bool HasVideo() override { return true; }
    bool HasNoAds() const override { return false; }
    bool HasNoAdsVisible() const override { return noAdsVisible; }
    void Initialize() override {}
    void Dispose() override {}
    void WatchVideo(const std::string& context, Video::IVideoEventsListener& listener) override {
        contexts.push_back(context);
        listener.OnVideoFinished();
    }
    void Tick(float) override {}
    std::vector<std::string> contexts;
    bool noAdsVisible = false;
};

} // namespace Tamsel::Brovan::Game::UI::Testing

#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"

#include <string>

namespace Tamsel::Brovan::Game::Testing {

// Every video asked for is watched; none is counted, and no offer of the no-ads perk shows.
struct RecordingVideo : RecordedTicked<Brovan::Video::IVideoService> {
    using RecordedTicked::RecordedTicked;
    int TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return true; }
    bool HasNoAds() const override { return false; }
    bool HasNoAdsVisible() const override { return false; }
    void WatchVideo(const std::string& context, Brovan::Video::IVideoEventsListener& listener) override {
        Record("WatchVideo " + context);
        listener.OnVideoFinished();
    }
};

} // namespace Tamsel::Brovan::Game::Testing

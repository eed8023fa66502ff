#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::Testing {

// Every video asked for is watched, at once, or when the test answers it while `holdAnswers` is set; none is
// counted, and no offer of the no-ads perk shows.
struct RecordingVideo : RecordedTicked<Brovan::Video::IVideoService> {
    using RecordedTicked::RecordedTicked;
    int TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return true; }
    bool HasNoAds() const override { return false; }
    bool HasNoAdsVisible() const override { return false; }
    void WatchVideo(const std::string& context, Brovan::Video::IVideoEventsListener& listener) override {
        Record("WatchVideo " + context);
        if (!holdAnswers) {
            listener.OnVideoFinished();
            return;
        }
        held = &listener;
        heldAlive = listener.ListenerAlive();
    }
    // Answers the request held, when its listener is still there; false when there is none.
    bool Answer(bool watched) {
        Brovan::Video::IVideoEventsListener* listener = heldAlive.expired() ? nullptr : held;
        held = nullptr;
        if (!listener) return false;
        if (watched)
            listener->OnVideoFinished();
        else
            listener->OnVideoCanceled();
        return true;
    }

    bool holdAnswers = false;

private:
    Brovan::Video::IVideoEventsListener* held = nullptr;
    std::weak_ptr<const void> heldAlive;
};

} // namespace Tamsel::Brovan::Game::Testing

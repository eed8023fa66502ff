#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"

#include <string>

namespace Tamsel::Brovan::Game::Testing {

// Every video asked for is watched.
struct RecordingVideo : RecordedTicked<Brovan::Video::IVideoService> {
    using RecordedTicked::RecordedTicked;
    void WatchVideo(const std::string& context, Brovan::Video::IVideoEventsListener& listener) override {
        Record("WatchVideo " + context);
        listener.OnVideoFinished();
    }
};

} // namespace Tamsel::Brovan::Game::Testing

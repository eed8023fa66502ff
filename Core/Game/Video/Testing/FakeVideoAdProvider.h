#pragma once

#include "Core/Game/Video/VideoAdProvider.h"

#include <string>
#include <vector>

namespace Tamsel::Video::Testing {

// FAKE ad-network adapter for tests: records what it is asked ("userId P", "initialize", "preload", "show",
// "dispose") and reports only when the test raises a callback. A show starts while `acceptsShow` holds; a
// refused one reports a playback failure first when `failsWhenRefused` holds, as the mediation adapter does.
class FakeVideoAdProvider : public VideoAdProvider {
public:
    explicit FakeVideoAdProvider(EProvider id = EProvider::Mediation) { adProvider = id; }

    void SetUserId(const std::string& userId) override { calls.push_back("userId " + userId); }
    bool IsVideoAvailable() const override { return available; }
    void SetVideoAvailable(bool value) override { available = value; }
    void Initialize() override { calls.push_back("initialize"); }
    void Dispose() override { calls.push_back("dispose"); }
    void PreloadVideo() override { calls.push_back("preload"); }
    bool ShowVideo() override {
        calls.push_back("show");
        if (acceptsShow) return true;
        if (failsWhenRefused) RaisePlaybackFailed();
        return false;
    }
    bool ShowOfferWall() override { return false; }
    bool IsOfferwallAvailable() const override { return false; }

    void Received() const { RaiseVideoReceived(); }
    void NotReceived() const { RaiseVideoNotReceived(); }
    void Finished(bool rewarded) const { RaiseVideoFinished(Video::ToString(AdProvider()), rewarded); }
    void Canceled() const { RaiseVideoCanceled(); }
    void Failed() const { RaisePlaybackFailed(); }
    void OfferwallOpened() const { RaiseOfferwallOpened(); }

    std::vector<std::string> calls;
    bool available = false;
    bool acceptsShow = true;
    bool failsWhenRefused = false;
};

} // namespace Tamsel::Video::Testing

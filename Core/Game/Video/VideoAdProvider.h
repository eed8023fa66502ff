#pragma once

#include "Core/Game/Video/IVideoAdProvider.h"
#include "Platform/Engine/Component.h"

#include <functional>
#include <string>

namespace Tamsel::Video {

// The base of an ad-network adapter, a scene component: it reports to the video ad system through the seven
// callbacks the system sets, on the main thread.
class VideoAdProvider : public Platform::Engine::Component, public IVideoAdProvider {
public:
    using Notice = std::function<void()>;
    using Finished = std::function<void(const std::string& providerName, bool rewarded)>;

    EProvider AdProvider() const override { return adProvider; }

    // Empty callbacks report nothing.
    void SetCallbacks(Notice videoReceived, Notice videoNotReceived, Finished videoFinished, Notice videoCanceled,
                      Notice playbackFailed, Notice offerwallOpened, Notice offerwallClosed);
    void ClearCallbacks() { SetCallbacks({}, {}, {}, {}, {}, {}, {}); }

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual bool ShowOfferWall() = 0;
    virtual bool IsOfferwallAvailable() const = 0;

protected:
    EProvider adProvider = EProvider::None;

    // Each calls its callback, when one is set.
    void RaiseVideoReceived() const;
    void RaiseVideoNotReceived() const;
    void RaiseVideoFinished(const std::string& providerName, bool rewarded) const;
    void RaiseVideoCanceled() const;
    void RaisePlaybackFailed() const;
    void RaiseOfferwallOpened() const;
    void RaiseOfferwallClosed() const;

private:
    Notice received;
    Notice notReceived;
    Finished finished;
    Notice canceled;
    Notice failed;
    Notice offerwallOpened;
    Notice offerwallClosed;
};

} // namespace Tamsel::Video

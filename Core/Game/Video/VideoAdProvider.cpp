/*
 * Stores the callbacks through which an ad adapter reports and calls them on request, skipping
 * those that are empty.
 */
#include "Core/Game/Video/VideoAdProvider.h"

namespace Tamsel::Video {

namespace {

// A copy is called: the callback may set the callbacks anew while it runs.
void Call(const VideoAdProvider::Notice& notice) {
    // The test for emptiness is needed because calling an empty std::function throws.
    if (VideoAdProvider::Notice copy = notice) copy();
}

} // namespace

// Replaces all seven at once, so an argument left empty silences that report even if a callback
// was set before.
void VideoAdProvider::SetCallbacks(Notice videoReceived, Notice videoNotReceived, Finished videoFinished,
                                   Notice videoCanceled, Notice playbackFailed, Notice offerwallOpenedNotice,
                                   Notice offerwallClosedNotice) {
    received = std::move(videoReceived);
    notReceived = std::move(videoNotReceived);
    finished = std::move(videoFinished);
    canceled = std::move(videoCanceled);
    failed = std::move(playbackFailed);
    offerwallOpened = std::move(offerwallOpenedNotice);
    offerwallClosed = std::move(offerwallClosedNotice);
}

void VideoAdProvider::RaiseVideoReceived() const { Call(received); }
void VideoAdProvider::RaiseVideoNotReceived() const { Call(notReceived); }
void VideoAdProvider::RaiseVideoFinished(const std::string& providerName, bool rewarded) const {
    // Does by hand what Call does, as that takes only callbacks without arguments. The copy keeps
    // the captured state alive even when the callback clears the callbacks.
    if (Finished copy = finished) copy(providerName, rewarded);
}
void VideoAdProvider::RaiseVideoCanceled() const { Call(canceled); }
void VideoAdProvider::RaisePlaybackFailed() const { Call(failed); }
void VideoAdProvider::RaiseOfferwallOpened() const { Call(offerwallOpened); }
void VideoAdProvider::RaiseOfferwallClosed() const { Call(offerwallClosed); }

} // namespace Tamsel::Video

/*
 * Asks the game scene's video service for a video and prints what became of it, acting as the
 * listener a button would supply. The answer comes through callbacks on a request object that the
 * class owns, so it may arrive after the asking call has returned. For the multiplier context the
 * listener also passes the watched video on to the profits service. The summary reads counters
 * from the project's container and the game scene's, and changes nothing.
 */
#include "Apps/brovan/VideoPlay.h"

#include "Core/Game/Video/VideoAdSystem.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <cstdio>

namespace Brovan::App {

namespace {

constexpr const char* GAME_SCENE = "Brovan - Game";
// Shared by the list of contexts and the listener's test, so that the two cannot drift apart.
constexpr const char* MULTIPLIER = "MULTIPLIER";

} // namespace

// The button's side of one request.
struct VideoPlay::Request : Tamsel::Brovan::Video::IVideoEventsListener {
    // `profits` may be null when the scene has no such service; a watched multiplier video then
    // gets the plain line and no boost.
    Request(std::string context, Tamsel::Brovan::Video::IVideoProfitsService* profits)
        : context(std::move(context)), profits(profits) {}

    void OnVideoFinished() override {
        // The profits service is told first, so the time printed after it is read with this video
        // already reported.
        if (context == MULTIPLIER && profits) {
            profits->OnProfitVideoWatched();
            std::printf("brovan: the %s video was watched: the profit boost has %.0f s left\n", context.c_str(),
                        profits->GetProfitsRemainingTime());
            return;
        }
        std::printf("brovan: the %s video was watched\n", context.c_str());
    }
    void OnVideoCanceled() override { std::printf("brovan: the %s video was not watched\n", context.c_str()); }
    // An error is reported in the same words as a cancelled video, so the output does not tell
    // them apart.
    void OnVideoError() override { OnVideoCanceled(); }

    std::string context;
    // Borrowed from the game scene's container, not owned.
    Tamsel::Brovan::Video::IVideoProfitsService* profits;
};

// Built on the first call and kept for the rest of the process, so the returned reference stays
// valid.
const std::vector<std::string>& VideoPlay::Contexts() {
    static const std::vector<std::string> contexts{"TIME_BUILDING", "TIME_RESEARCH", "WELCOME_BACK_X2", "VIP",
                                                   MULTIPLIER,      "FREE_GACHA",    "REFRESH_DRAFT"};
    return contexts;
}

VideoPlay::VideoPlay(Platform::Engine::World& world) : world(world) {}

// Defined here, where Request is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
VideoPlay::~VideoPlay() = default;

// Null while the game scene is not in the world; both callers check for that.
Platform::DI::DiContainer* VideoPlay::Game() const {
    Platform::Engine::Scene* scene = world.GetSceneByName(GAME_SCENE);
    return scene ? Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
}

bool VideoPlay::Ask(const std::string& context) {
    Platform::DI::DiContainer* game = Game();
    auto* video = game ? game->TryResolve<Tamsel::Brovan::Video::IVideoService>() : nullptr;
    if (!video) {
        std::fprintf(stderr, "brovan: the game scene has no video service to ask for a video\n");
        return false;
    }
    // Kept in the member because the service is given a reference to it and may answer after this
    // function returns. Another Ask puts a new listener in its place and destroys this one.
    request = std::make_unique<Request>(context, game->TryResolve<Tamsel::Brovan::Video::IVideoProfitsService>());
    // Printed before the call, so that it stands above the answer's line even if the service
    // answers within WatchVideo.
    std::printf("brovan: a %s video is asked for\n", context.c_str());
    video->WatchVideo(context, *request);
    return true;
}

void VideoPlay::PrintSummary(Platform::DI::DiContainer& project) const {
    Platform::DI::DiContainer* game = Game();
    const auto* system = project.TryResolve<Tamsel::Video::VideoAdSystem>();
    const auto* video = game ? game->TryResolve<Tamsel::Brovan::Video::IVideoService>() : nullptr;
    const auto* profits = game ? game->TryResolve<Tamsel::Brovan::Video::IVideoProfitsService>() : nullptr;
    // The line needs all three services; if one is missing, the short line is printed in its
    // place.
    if (!system || !video || !profits) {
        std::printf("brovan: videos: no video service\n");
        return;
    }
    std::printf("brovan: videos today %d of %d, %d watched on this device, no-ads perk %s, profit boost %.0f s left\n",
                system->watchedVideos(), system->MaxDailyVideos(), video->TotalVideosWatched(),
                video->HasNoAds() ? "owned" : "not owned", profits->GetProfitsRemainingTime());
}

} // namespace Brovan::App

/*
 * Saves the mute flags when a video starts, writes them back when it has been watched, and then
 * decides whether the main menu's button needs a refresh.
 */
#include "Game/Video/VideoEventsProxy.h"

#include "Game/Audio/IMusicService.h"
#include "Core/Game/Audio/ISoundService.h"
#include "Game/UI/IMainMenuController.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Video {

VideoEventsProxy::VideoEventsProxy(Platform::DI::DiContainer& container)
    : container(container), music(container.TryResolve<Game::Audio::IMusicService>()),
      sound(container.TryResolve<Tamsel::Core::Audio::ISoundService>()) {}

void VideoEventsProxy::OnVideoStarted() {
    if (music) {
        // Read before muting; a second start before the end would save the muted state instead.
        musicWasMuted = music->IsMuted();
        music->SetMuted(true);
    }
    if (sound) {
        soundWasMuted = sound->IsMuted();
        sound->SetMuted(true);
    }
}

void VideoEventsProxy::OnVideoWatched(int totalVideosWatched) {
    // Comes before the early returns below, so the audio is given back whatever the count or the
    // offer.
    if (music) music->SetMuted(musicWasMuted);
    if (sound) sound->SetMuted(soundWasMuted);
    // Counts 0, 5 and 10 pass; 1 to 4 stop here.
    if (totalVideosWatched % NoAdsButtonRefreshEvery != 0) return;
    const auto* video = container.TryResolve<IVideoService>();
    if (!video || !video->HasNoAdsVisible()) return;
    if (auto* mainMenu = container.TryResolve<Game::UI::IMainMenuController>()) mainMenu->RefreshNoAdsButton();
}

} // namespace Tamsel::Brovan::Video

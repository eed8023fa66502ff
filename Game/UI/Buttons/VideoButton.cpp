/*
 * Offers a video until one has been watched. Refresh derives the tabs and interactability from the
 * watched flag and the video service, and a finished video sets that flag.
 */
#include "Game/UI/Buttons/VideoButton.h"

#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void VideoButton::Inject(Platform::DI::DiContainer& c) {
    ButtonBase::Inject(c);
    container = &c;
}

void VideoButton::Refresh() {
    auto* video = container ? container->TryResolve<Video::IVideoService>() : nullptr;
    const bool noAds = !watched && video && video->HasNoAds();
    // The perk alone makes the button available, even with no video loaded; watched overrides
    // both.
    const bool available = !watched && video && (noAds || video->HasVideo());
    if (auto* tab = videoTab.Get()) tab->SetActive(!watched);
    if (auto* tab = watchedTab.Get()) tab->SetActive(watched);
    if (auto* tab = noAdsTab.Get()) tab->SetActive(noAds);
    if (auto* tab = unavailableTab.Get()) tab->SetActive(!watched && !available);
    SetInteractable(available);
}

void VideoButton::SubscribeToEvents() {
    // Keeps a repeated subscription from asking for two videos per tap.
    UnSubscribeToEvents();
    clickListener = onClick.AddListener([this] { OnClicked(); });
}

void VideoButton::UnSubscribeToEvents() {
    if (clickListener) onClick.RemoveListener(clickListener);
    clickListener = 0;
}

void VideoButton::OnClicked() {
    auto* video = container ? container->TryResolve<Video::IVideoService>() : nullptr;
    if (!video || watched) return;
    video->WatchVideo(context, *this);
}

void VideoButton::OnVideoFinished() {
    // Set before the event, so listeners already see IsVideoWatched as true, and one that resets
    // it gets the offer back from Refresh.
    watched = true;
    onVideoWatched.Invoke();
    Refresh();
}

} // namespace Tamsel::Brovan::Game::UI

#include "Game/UI/Welcome/RewardVideoButton.h"

#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void RewardVideoButton::Inject(Platform::DI::DiContainer& c) {
    ButtonBase::Inject(c);
    container = &c;
}

void RewardVideoButton::Refresh() {
    auto* video = container ? container->TryResolve<Video::IVideoService>() : nullptr;
    const bool available = !watched && video && video->HasVideo();
    if (auto* tab = videoTab.Get()) tab->SetActive(!watched);
    if (auto* tab = watchedTab.Get()) tab->SetActive(watched);
    SetInteractable(available);
}

void RewardVideoButton::SubscribeToEvents() {
    UnSubscribeToEvents();
    clickListener = onClick.AddListener([this] { OnClicked(); });
}

void RewardVideoButton::UnSubscribeToEvents() {
    if (clickListener) onClick.RemoveListener(clickListener);
    clickListener = 0;
}

void RewardVideoButton::OnClicked() {
    auto* video = container ? container->TryResolve<Video::IVideoService>() : nullptr;
    if (!video || watched) return;
    video->WatchVideo(context, *this);
}

void RewardVideoButton::OnVideoFinished() {
    watched = true;
    onVideoWatched.Invoke();
    Refresh();
}

} // namespace Tamsel::Brovan::Game::UI

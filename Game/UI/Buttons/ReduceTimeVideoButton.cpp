/*
 * Drives a button that trades a video for waiting time. SetData names the wait, Refresh picks one
 * state from the reducer and video services, and ShowState puts it on the tabs. While a wait runs,
 * TickWait updates the time saved and Tick counts the cooldown. A tap goes to the video service
 * with this button as listener, and its callbacks lead back to Refresh. SubscribeToEvents has to
 * be called before taps are heard.
 */
#include "Game/UI/Buttons/ReduceTimeVideoButton.h"

#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IUiProgressTimeReducerService.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::TimeExtensionsUtil;
using ProgressTimeReducer::IUiProgressTimeReducerService;

namespace {

std::string ShortTime(std::int32_t seconds) {
    return TimeExtensionsUtil::ToShortReadableTime(seconds, 2, TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                   TimeExtensionsUtil::TIME_UNIT::DAY);
}

} // namespace

void ReduceTimeVideoButton::Inject(Platform::DI::DiContainer& container) {
    ButtonBase::Inject(container);
    this->container = &container;
}

// Only stores the values; the look changes at the next Refresh.
void ReduceTimeVideoButton::SetData(std::string id, std::int32_t maxTime, std::string videoContext) {
    progressId = std::move(id);
    maxProgressTime = maxTime;
    context = std::move(videoContext);
}

void ReduceTimeVideoButton::Refresh() {
    const auto* reducer = container ? container->TryResolve<IUiProgressTimeReducerService>() : nullptr;
    auto* video = container ? container->TryResolve<Video::IVideoService>() : nullptr;
    // The order of the tests is the precedence: with no videos left and 30 seconds of cooldown,
    // NO_ADS_LEFT shows. Without a reducer both limits are skipped, and without a video service
    // the last branch is reached.
    if (reducer && !reducer->CanShowAds(progressId, maxProgressTime))
        ShowState(eState::NO_ADS_LEFT);
    else if (reducer && reducer->GetRemainingCooldown(progressId) > 0)
        ShowState(eState::COOLDOWN);
    else if (video && video->HasNoAds())
        ShowState(eState::NO_ADS);
    else if (video && video->HasVideo())
        ShowState(eState::AVAILABLE);
    else
        ShowState(eState::UNAVAILABLE);
}

void ReduceTimeVideoButton::RefreshWithAdsWatched(Platform::UI::Text* remainingAdsLabel) {
    const bool ads = Session::TestABUtils::MustShowAdsToSkipBuildtime();
    gameObject().SetActive(ads);
    Refresh();
    if (!remainingAdsLabel) return;
    remainingAdsLabel->gameObject().SetActive(ads);
    const auto* reducer = container ? container->TryResolve<IUiProgressTimeReducerService>() : nullptr;
    remainingAdsLabel->text = reducer ? reducer->GetAdsWatchedText(progressId, maxProgressTime) : "";
}

void ReduceTimeVideoButton::TickWait(std::int32_t remainingSeconds, float deltaTime) {
    // With the switch off nothing is touched, so the button stays hidden as RefreshWithAdsWatched
    // left it.
    if (!Session::TestABUtils::MustShowAdsToSkipBuildtime()) return;
    RefreshReduceTime(remainingSeconds);
    Tick(deltaTime);
}

void ReduceTimeVideoButton::ShowState(eState shown) {
    state = shown;
    const auto show = [](const Platform::Engine::Ref<Platform::Engine::SceneObject>& tab, bool active) {
        if (Platform::Engine::SceneObject* object = tab.Get()) object->SetActive(active);
    };
    show(noAdsLeftTab, shown == eState::NO_ADS_LEFT);
    show(cooldownTab, shown == eState::COOLDOWN);
    show(noAdsTab, shown == eState::NO_ADS);
    show(availableTab, shown == eState::AVAILABLE);
    show(unavailableTab, shown == eState::UNAVAILABLE);
    // NO_ADS stays pressable: its tap goes through WatchVideo like that of AVAILABLE.
    SetInteractable(shown == eState::NO_ADS || shown == eState::AVAILABLE);
    // Fills the cooldown label at once instead of a frame later; in the other states Tick returns
    // immediately.
    Tick(0.0f);
}

void ReduceTimeVideoButton::RefreshReduceTime(std::int32_t remainingSeconds) {
    const auto* reducer = container ? container->TryResolve<IUiProgressTimeReducerService>() : nullptr;
    // Without a reducer the reduction is 0, which hides the button.
    const std::int32_t reduction = reducer ? reducer->GetReductionTime(remainingSeconds) : 0;
    gameObject().SetActive(reduction > 0);
    if (Platform::UI::Text* label = reductionLabel.Get(); label && reduction > 0)
        label->text = "-" + ShortTime(reduction);
}

void ReduceTimeVideoButton::Tick(float) {
    if (state != eState::COOLDOWN) return;
    const auto* reducer = container ? container->TryResolve<IUiProgressTimeReducerService>() : nullptr;
    const std::int32_t cooldown = reducer ? reducer->GetRemainingCooldown(progressId) : 0;
    if (cooldown <= 0) {
        // Cannot loop through ShowState and Tick, since Refresh chooses COOLDOWN only while the
        // remaining time is above 0.
        Refresh();
        return;
    }
    if (Platform::UI::Text* label = cooldownLabel.Get()) label->text = ShortTime(cooldown);
}

void ReduceTimeVideoButton::SubscribeToEvents() {
    // Drops an earlier subscription first, so subscribing twice still gives one video request per
    // tap.
    UnSubscribeToEvents();
    clickListener = onClick.AddListener([this] { OnClicked(); });
}

void ReduceTimeVideoButton::UnSubscribeToEvents() {
    if (clickListener) onClick.RemoveListener(clickListener);
    clickListener = 0;
}

void ReduceTimeVideoButton::OnClicked() {
    auto* video = container ? container->TryResolve<Video::IVideoService>() : nullptr;
    if (!video) return;
    video->WatchVideo(context, *this);
}

void ReduceTimeVideoButton::OnVideoFinished() {
    // Listeners run before the refresh, so the state shown takes in what they changed, such as new
    // data for the wait.
    onVideoWatched.Invoke();
    Refresh();
}

} // namespace Tamsel::Brovan::Game::UI

/*
 * Drives a main menu button with three looks: profits manager held, video boost running, or
 * neither. Refresh reads the services into two flags, and its three follow-up steps turn those
 * flags into visible groups and texts, so they must run after the flags are set. Services come
 * from TryResolve and are checked before use: a missing one yields a zero percent, a false flag or
 * a tap that does nothing.
 */
#include "Game/UI/MainMenu/VideoMultiplierButtonWidget.h"

#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "Platform/DI/DiContainer.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

namespace {

std::string Percent(int percent) { return "+" + std::to_string(percent) + "%"; }

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* found = object.Get()) found->SetActive(active);
}

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text) {
    if (Platform::UI::Text* found = label.Get()) found->text = text;
}

} // namespace

void VideoMultiplierButtonWidget::Inject(Platform::DI::DiContainer& container) {
    InjectServices({container.TryResolve<Video::IVideoProfitsService>(),
                    container.TryResolve<Managers::IManagerMultipliersService>(),
                    container.TryResolve<Tamsel::Managers::IManagerService>(),
                    container.TryResolve<IVideoMultiplierMenuController>()});
}

// The two bonus labels are written here and not by Refresh. A bonus of 50 reads "+50%", and
// without the video service both read "+0%".
void VideoMultiplierButtonWidget::InitializeInternal() {
    const std::string bonus = Percent(services.videoProfits ? services.videoProfits->GetProfitsBonusPercent() : 0);
    SetText(activeMultiplierLabel, bonus);
    SetText(inactiveMultiplierLabel, bonus);
    if (Core::UI::ButtonBase* button = videoButton.Get()) button->Initialize();
    Refresh();
}

void VideoMultiplierButtonWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* button = videoButton.Get()) button->Dispose();
}

void VideoMultiplierButtonWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = videoButton.Get())
        videoListener = button->onClick.AddListener([this] {
            if (services.multiplierMenu) services.multiplierMenu->Show();
        });
}

// Removal needs the id kept by SubscribeToEventsInternal, so the id is reset only after the
// listener is gone.
void VideoMultiplierButtonWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = videoButton.Get()) button->onClick.RemoveListener(videoListener);
    videoListener = 0;
}

void VideoMultiplierButtonWidget::Refresh() {
    const Video::IVideoProfitsService* video = services.videoProfits;
    // Both time and bonus must be above zero: 30 seconds left with a bonus of 0 still counts as
    // inactive.
    isVideoActive = video && video->GetProfitsRemainingTime() > 0.0f && video->GetProfitsBonus() > 0.0f;
    hasProfitsManager = services.managers && services.managers->GetUnlockedManagerCountByType(PROFITS_MANAGER) > 0;
    RefreshStatus();
    RefreshProgress();
    RefreshMultiplierLabel();
}

// A held manager wins over a running boost: its group shows, while the button and both video
// groups are off. Otherwise the button shows with exactly one of the two video groups, picked by
// isVideoActive.
void VideoMultiplierButtonWidget::RefreshStatus() {
    SetActive(managerHiredGroup, hasProfitsManager);
    if (Core::UI::ButtonBase* button = videoButton.Get()) button->gameObject().SetActive(!hasProfitsManager);
    SetActive(inactiveGroup, !hasProfitsManager && !isVideoActive);
    SetActive(activeGroup, !hasProfitsManager && isVideoActive);
}

void VideoMultiplierButtonWidget::RefreshProgress() {
    // On this early return the label keeps its last countdown; RefreshStatus has already switched
    // activeGroup off in these cases.
    if (hasProfitsManager || !isVideoActive || !services.videoProfits) return;
    using Core::Game::Utils::TimeExtensionsUtil;
    SetText(countdownLabel, TimeExtensionsUtil::ToShortReadableTime(services.videoProfits->GetProfitsRemainingTime(),
                                                                    -1, TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                                    TimeExtensionsUtil::TIME_UNIT::DAY));
}

void VideoMultiplierButtonWidget::RefreshMultiplierLabel() {
    if (!hasProfitsManager) return;
    SetText(managerMultiplierLabel, Percent(services.multipliers ? services.multipliers->GetTotalProfitsPercent() : 0));
}

} // namespace Tamsel::Brovan::Game::UI

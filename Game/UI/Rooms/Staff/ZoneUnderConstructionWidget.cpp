/*
 * Shows a zone's running build and the two ways to shorten it: paying gems to end it, or watching
 * a video where ads may skip build time. SetData hands the zone to the progress bar and the video
 * button, and each tick then brings the price, the bar and the remaining time up to date. Taps go
 * to the build service, and the owner is told once a paid build has been accelerated. The zone and
 * listener are borrowed, and dropped on disposal.
 */
#include "Game/UI/Rooms/Staff/ZoneUnderConstructionWidget.h"

#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Buttons/ReduceTimeVideoButton.h"
#include "Game/UI/Widgets/ZoneBuildProgressBar.h"
#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IAdsCooldownService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IUiProgressTimeReducerService.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "Platform/DI/DiContainer.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// Null before Inject or when the container has no such service, so each caller checks the result.
// The template is defined in this source file and can only be used here.
template <class T>
T* ZoneUnderConstructionWidget::Service() const {
    return container ? container->TryResolve<T>() : nullptr;
}

void ZoneUnderConstructionWidget::InitializeInternal() {
    if (BuyButton* end = endExtensionButton.Get()) {
        end->SetCurrencyType(BuyButton::eCurrencyType::GEMS);
        end->Initialize();
    }
    if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get()) video->Initialize();
}

void ZoneUnderConstructionWidget::DisposeInternal() {
    if (BuyButton* end = endExtensionButton.Get()) end->Dispose();
    if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get()) video->Dispose();
    zone = nullptr;
    listener = nullptr;
}

// The video button has a subscription of its own besides the listener added here, so both are set
// up together and taken down together below.
void ZoneUnderConstructionWidget::SubscribeToEventsInternal() {
    if (BuyButton* end = endExtensionButton.Get()) endListener = end->onClick.AddListener([this] { OnEndExtension(); });
    if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get()) {
        videoListener = video->onVideoWatched.AddListener([this] { OnVideoWatched(); });
        video->SubscribeToEvents();
    }
}

void ZoneUnderConstructionWidget::UnSubscribeToEventsInternal() {
    if (BuyButton* end = endExtensionButton.Get()) end->onClick.RemoveListener(endListener);
    if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get()) {
        video->onVideoWatched.RemoveListener(videoListener);
        video->UnSubscribeToEvents();
    }
    endListener = videoListener = 0;
}

void ZoneUnderConstructionWidget::SetData(Brovan::Zones::BrovanZoneController& shown,
                                          IZoneUnderConstructionWidgetEventListener* owner) {
    zone = &shown;
    listener = owner;
    // The bar gets its zone before the closing Refresh, which would otherwise redraw the one shown
    // before.
    if (ZoneBuildProgressBar* bar = zoneBuildProgressBar.Get()) {
        bar->SetZone(&shown);
        bar->Refresh();
    }
    // The video button is tied to the level being built and to the length of its build. Without a
    // model there is no level id, so the button keeps its earlier data.
    if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get(); video && shown.brovanModel())
        video->SetData(shown.brovanModel()->LevelId(), ZoneBuildProgressBar::GetBuildDuration(shown), VIDEO_CONTEXT);
    Refresh();
}

// Asked anew on each use and not stored, so the panel follows the setting if it changes while
// open.
bool ZoneUnderConstructionWidget::AdsSkipBuildTime() const {
    return Session::TestABUtils::MustShowAdsToSkipBuildtime();
}

// The video button and the count of watched ads show or hide together. The text is only written
// while ads are on and the reducer and the model are there; otherwise the label keeps its last
// text.
void ZoneUnderConstructionWidget::RefreshReduceTime() {
    const bool ads = AdsSkipBuildTime();
    ReduceTimeVideoButton* video = reduceTimeVideoButton.Get();
    if (video) {
        video->gameObject().SetActive(ads);
        video->Refresh();
    }
    if (Platform::UI::Text* label = remainingAdsLabel.Get()) {
        label->gameObject().SetActive(ads);
        const auto* reducer = Service<ProgressTimeReducer::IUiProgressTimeReducerService>();
        if (ads && reducer && zone && zone->brovanModel())
            label->text = reducer->GetAdsWatchedText(zone->brovanModel()->LevelId(),
                                                     ZoneBuildProgressBar::GetBuildDuration(*zone));
    }
}

void ZoneUnderConstructionWidget::Refresh() {
    if (ZoneBuildProgressBar* bar = zoneBuildProgressBar.Get()) bar->Refresh();
    if (zone) RefreshReduceTime();
}

void ZoneUnderConstructionWidget::TickInternal(float deltaTime) {
    if (!zone) return;
    // The price is worked out again every tick, as it belongs to a build still running. It is kept
    // in a field so that the tap checks the same price the button shows; without the adapter the
    // last one stands.
    if (const auto* zones = Service<Zones::UIZonesAdapter>()) endExtensionPrice = zones->GetInstantBuildGemsCost(*zone);
    if (BuyButton* end = endExtensionButton.Get()) {
        end->SetPrice(endExtensionPrice);
        end->Tick(deltaTime);
    }
    if (ZoneBuildProgressBar* bar = zoneBuildProgressBar.Get()) bar->Tick(deltaTime);
    if (AdsSkipBuildTime())
        if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get()) {
            // The cast drops the fraction, so 12.9 left is passed on as 12.
            video->RefreshReduceTime(static_cast<std::int32_t>(zone->Build().RemainingTime()));
            video->Tick(deltaTime);
        }
}

void ZoneUnderConstructionWidget::OnEndExtension() {
    if (!zone) return;
    // When the gems fall short this call opens the shop and the purchase ends here, before the
    // build service is asked.
    if (!BuyButton::CanAffordGemsElseOpenShop(container, endExtensionPrice)) return;
    auto* build = Service<Zones::IBrovanZoneBuildService>();
    if (!build) return;
    // The reply comes later: the panel may have been given another zone, or be gone, by then.
    Platform::Engine::Ref<ZoneUnderConstructionWidget> self(this);
    // The captured zone is only compared, never read, so it does no harm if it is gone by then. A
    // disposed panel has a null zone and fails the comparison, as does one showing another zone,
    // and the listener is left alone.
    build->PurchaseInstantBuild(*zone, [self, shown = zone] {
        ZoneUnderConstructionWidget* widget = self.Get();
        if (widget && widget->zone == shown && widget->listener) widget->listener->OnZoneBuildAccelerated();
    });
}

// The build is shortened first, then the cooldown is started for the same level id and duration
// the video button was given. Refresh comes last so that the bar, button and ad count show both
// changes.
void ZoneUnderConstructionWidget::OnVideoWatched() {
    if (!zone) return;
    if (auto* build = Service<Zones::IBrovanZoneBuildService>()) build->ReduceBuildTime(*zone);
    if (auto* cooldowns = Service<ProgressTimeReducer::IAdsCooldownService>(); cooldowns && zone->brovanModel())
        cooldowns->StartCooldown(zone->brovanModel()->LevelId(), ZoneBuildProgressBar::GetBuildDuration(*zone));
    Refresh();
}

} // namespace Tamsel::Brovan::Game::UI

/*
 * Shows one zone's build state and turns button clicks into build actions. SetData stores the zone
 * and fills the static texts, Refresh chooses between the before-build and under-way layouts, and
 * TickInternal keeps prices, progress and button state current. Showing the menu moves the camera
 * to the zone and hiding it restores the zoom. The zone pointer is shared by all of these and is
 * null until SetData and after disposal, so each handler checks it first.
 */
#include "Game/UI/Build/BuildMenu.h"

#include "Game/ResolveService/IRequirementDependencyResolveService.h"
#include "Game/UI/Build/IBuildMenuEventsListener.h"
#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IAdsCooldownService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/camera/Runtime/Primary/ICameraService.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Secondary/ZoneZoomPoint.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Transform.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::UI {

namespace {

// This id keys the video button's data and the ad cooldown, so both must get it from here; zones
// without a game model fall back to the plain model id.
std::string LevelId(const Brovan::Zones::BrovanZoneController& zone) {
    return zone.brovanModel() ? zone.brovanModel()->LevelId() : zone.Model().id;
}

} // namespace

void BuildMenu::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    this->container = &container;
}

// Resolves on every call and gives null before Inject or when nothing is bound, so each caller has
// its own fallback.
template <class T>
T* BuildMenu::Find() const {
    return container ? container->TryResolve<T>() : nullptr;
}

void BuildMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (ZoneBuildProgressBar* bar = zoneBuildProgressBar.Get()) bar->Initialize();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->Initialize();
    if (BuyButton* button = buildButton.Get()) {
        button->Initialize();
        button->SetCurrencyType(BuyButton::eCurrencyType::MONEY);
    }
    if (BuyButton* button = accelerateBuildButton.Get()) {
        button->Initialize();
        button->SetCurrencyType(BuyButton::eCurrencyType::GEMS);
    }
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get()) button->Initialize();
}

void BuildMenu::DisposeInternal() {
    if (ZoneBuildProgressBar* bar = zoneBuildProgressBar.Get()) bar->Dispose();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->Dispose();
    if (BuyButton* button = buildButton.Get()) button->Dispose();
    if (BuyButton* button = accelerateBuildButton.Get()) button->Dispose();
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get()) button->Dispose();
    // Cleared so that a late tick or refresh returns early instead of reading a zone this menu no
    // longer shows.
    zone = nullptr;
    BrovanMenu::DisposeInternal();
}

// The handlers read the zone when clicked, not when subscribed, so one subscription stays valid
// after SetData switches to another zone.
void BuildMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (BuyButton* button = buildButton.Get())
        button->onClick.AddListener([this] {
            if (zone && listener) listener->OnBuildButtonClick(*zone);
        });
    if (BuyButton* button = accelerateBuildButton.Get())
        button->onClick.AddListener([this] { OnAccelerateBuildButtonClicked(); });
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get())
        button->onClick.AddListener([this] { OnSolveDependencyButtonClicked(); });
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get()) {
        button->onVideoWatched.AddListener([this] { OnVideoWatched(); });
        button->SubscribeToEvents();
    }
}

// Removes every listener on these events, including any added from outside this menu.
void BuildMenu::UnSubscribeToEventsInternal() {
    if (BuyButton* button = buildButton.Get()) button->onClick.RemoveAllListeners();
    if (BuyButton* button = accelerateBuildButton.Get()) button->onClick.RemoveAllListeners();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->onClick.RemoveAllListeners();
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get()) {
        button->onVideoWatched.RemoveAllListeners();
        button->UnSubscribeToEvents();
    }
    BrovanMenu::UnSubscribeToEventsInternal();
}

void BuildMenu::SetData(Brovan::Zones::BrovanZoneController& shown) {
    zone = &shown;
    const auto* adapter = Find<Zones::UIZonesAdapter>();
    if (Platform::UI::Text* label = titleLabel.Get()) label->text = adapter ? adapter->GetZoneName(shown) : "";
    if (Platform::UI::Text* label = descriptionLabel.Get())
        label->text = adapter ? adapter->GetZoneDescription(shown) : "";
    if (ZoneBuildProgressBar* bar = zoneBuildProgressBar.Get()) {
        bar->SetZone(&shown);
        bar->Refresh();
    }
    if (Platform::UI::Image* image = icon.Get()) {
        const auto sprite = adapter ? adapter->GetZoneBuildIcon(shown) : nullptr;
        image->sprite = sprite ? sprite->name : std::string();
    }
    // Kept for OnVideoWatched, which must start the cooldown under the same id and duration that
    // the video button receives here.
    progressId = LevelId(shown);
    buildDuration = ZoneBuildProgressBar::GetBuildDuration(shown);
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get())
        button->SetData(progressId, buildDuration, AD_CONTEXT);
    Refresh();
    // A zero-length tick settles what Refresh leaves alone, such as whether the build button can
    // be pressed, without waiting for the next frame.
    TickInternal(0.0f);
}

// HasBuild guards the call to Build(), so a zone without a build part is simply not building.
bool BuildMenu::IsBuiltOrBuilding() const {
    return zone && (zone->IsBuilt() || (zone->HasBuild() && zone->Build().IsBuilding()));
}

// The two branches must set opposite visibility on the same widgets, because the menu is reused
// between zones and states; a widget handled in only one branch would keep its state from the
// previous one.
void BuildMenu::Refresh() {
    if (!zone) return;
    const auto* adapter = Find<Zones::UIZonesAdapter>();
    BuyButton* build = buildButton.Get();
    BuyButton* accelerate = accelerateBuildButton.Get();
    AlertMessageWidget* alert = alertMessageWidget.Get();
    if (IsBuiltOrBuilding()) {
        if (build) build->gameObject().SetActive(false);
        accelerateBuildPrice = adapter ? adapter->GetInstantBuildGemsCost(*zone) : 0;
        if (accelerate) {
            accelerate->SetPrice(accelerateBuildPrice);
            accelerate->gameObject().SetActive(true);
        }
        if (alert) alert->Hide();
        RefreshReduceTimeElements();
    } else {
        if (build) {
            build->SetPrice(zone->GetBuildMoneyCost(1));
            build->gameObject().SetActive(true);
        }
        if (accelerate) accelerate->gameObject().SetActive(false);
        if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get()) video->gameObject().SetActive(false);
        if (Platform::UI::Text* label = remainingAdsLabel.Get()) label->gameObject().SetActive(false);
        // Without an adapter the dependencies count as unmet, as in TickInternal, so the alert
        // appears with empty text and the build button stays disabled.
        if (alert) {
            if (adapter && adapter->AreZoneDependenciesMet(*zone))
                alert->Hide();
            else
                alert->ShowMessage(adapter ? adapter->GetZoneDependencyTextShort(*zone) : "");
        }
    }
    if (ZoneBuildProgressBar* bar = zoneBuildProgressBar.Get()) bar->Refresh();
}

void BuildMenu::RefreshReduceTimeElements() {
    if (!zone) return;
    if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get())
        video->RefreshWithAdsWatched(remainingAdsLabel.Get());
}

void BuildMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    if (!zone) return;
    if (zone->HasBuild() && zone->Build().IsBuilding()) {
        if (ZoneBuildProgressBar* bar = zoneBuildProgressBar.Get()) bar->Tick(deltaTime);
        const auto* adapter = Find<Zones::UIZonesAdapter>();
        // The gem price is worked out again on every tick while building, and the stored copy is
        // what the accelerate click checks against the player's gems.
        accelerateBuildPrice = adapter ? adapter->GetInstantBuildGemsCost(*zone) : 0;
        if (BuyButton* accelerate = accelerateBuildButton.Get()) {
            accelerate->SetPrice(accelerateBuildPrice);
            accelerate->Tick(deltaTime);
        }
        // The cast drops the fraction, so 59.9 left is passed on as 59.
        if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get())
            video->TickWait(static_cast<std::int32_t>(zone->Build().RemainingTime()), deltaTime);
        return;
    }
    // Reached only when no build is running. Dependencies are checked on every tick, so one that
    // is met while the menu is open lets the button tick again without a refresh.
    BuyButton* build = buildButton.Get();
    if (!build) return;
    const auto* adapter = Find<Zones::UIZonesAdapter>();
    if (adapter && adapter->AreZoneDependenciesMet(*zone))
        build->Tick(deltaTime);
    else
        build->SetInteractable(false);
}

void BuildMenu::PreShow() {
    BrovanMenu::PreShow();
    // Must be read before the focus below changes the zoom, or the menu would later restore its
    // own close-up. Without a camera service the earlier value stays.
    if (const auto* camera = Find<Tamsel::Camera::ICameraService>()) originalZoomFactor = camera->ZoomFactor();
    FocusCameraOnZone(FOCUS_DURATION);
}

// A zone view with its own zoom point supplies both the position and the zoom; otherwise the
// camera centres on the view itself at DEFAULT_ZOOM.
void BuildMenu::FocusCameraOnZone(float duration) {
    auto* camera = Find<Tamsel::Camera::ICameraService>();
    const Brovan::Zones::BrovanZoneView* view = zone ? zone->View() : nullptr;
    if (!camera || !view) return;
    const Tamsel::Zones::ZoneZoomPoint* point = view->hasZoomPoint ? view->zoomPoint.Get() : nullptr;
    camera->CenterOn(point ? point->position() : view->transform().position(), point ? point->zoom() : DEFAULT_ZOOM,
                     VERTICAL_OFFSET, duration);
}

void BuildMenu::PreHide() {
    BrovanMenu::PreHide();
    ResetCameraZoom();
}

// Only the zoom goes back; the camera stays centred where the menu left it.
void BuildMenu::ResetCameraZoom() {
    if (auto* camera = Find<Tamsel::Camera::ICameraService>()) camera->ZoomTo(originalZoomFactor, RESET_ZOOM_DURATION);
}

// The icon is dropped only once the menu has hidden, so it does not vanish during the hide.
void BuildMenu::PostHide() {
    BrovanMenu::PostHide();
    if (Platform::UI::Image* image = icon.Get()) image->sprite.clear();
}

void BuildMenu::OnAccelerateBuildButtonClicked() {
    if (!zone) return;
    // When gems are short this opens the shop and the purchase is not attempted.
    if (!BuyButton::CanAffordGemsElseOpenShop(container, accelerateBuildPrice)) return;
    if (auto* builds = Find<Zones::IBrovanZoneBuildService>()) builds->PurchaseInstantBuild(*zone, {});
}

void BuildMenu::OnSolveDependencyButtonClicked() {
    if (!zone) return;
    if (auto* resolver = Find<ResolveService::IRequirementDependencyResolveService>())
        resolver->FocusOnZoneDependency(zone->Model().id);
}

// The order matters: the build time is cut and the cooldown started first, so that the closing
// Refresh shows the new price, progress and video button state.
void BuildMenu::OnVideoWatched() {
    if (!zone) return;
    if (auto* builds = Find<Zones::IBrovanZoneBuildService>()) builds->ReduceBuildTime(*zone);
    if (auto* cooldowns = Find<ProgressTimeReducer::IAdsCooldownService>())
        cooldowns->StartCooldown(progressId, buildDuration);
    Refresh();
}

} // namespace Tamsel::Brovan::Game::UI

/*
 * Shows a zone's level in one of four looks and starts its level-up or its instant finish. SetData
 * only stores the zone, tier and menu, so a Refresh must follow it to choose the look, switch the
 * panels and fill in the chosen one. Each tick then compares the look with the zone's build and
 * calls Refresh when they disagree. The look and the gems cost are shared state: Refresh and the
 * tick write them, and the accelerate click relies on the stored cost.
 */
#include "Game/UI/Widgets/Zones/ZoneLevelWidget.h"

#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/ResolveService/IRequirementDependencyResolveService.h"
#include "Game/UI/IZoneLevelWidgetEventsListener.h"
#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/Common/LivenessToken.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

// A reference that finds no object is passed over, so optional panels may be left unset.
void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* found = object.Get()) found->SetActive(active);
}

template <class W>
void SetActive(const Platform::Engine::Ref<W>& widget, bool active) {
    if (W* found = widget.Get()) found->gameObject().SetActive(active);
}

} // namespace

// Gives null when there is no container or the service is not bound, so each caller tests the
// result before use.
template <class T>
T* ZoneLevelWidget::Find() const {
    return container ? container->TryResolve<T>() : nullptr;
}

void ZoneLevelWidget::InitializeInternal() {
    if (ZoneBuildProgressBar* bar = progressBar.Get()) bar->Initialize();
    if (BuyButton* button = levelUpButton.Get()) {
        button->Initialize();
        button->SetCurrencyType(BuyButton::eCurrencyType::MONEY);
    }
    if (BuyButton* button = accelerateButton.Get()) {
        button->Initialize();
        button->SetCurrencyType(BuyButton::eCurrencyType::GEMS);
    }
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->Initialize();
    // The buttons are heard while the widget lives: hidden, they cannot be tapped.
    if (BuyButton* button = levelUpButton.Get()) button->onClick.AddListener([this] { OnLevelUpButtonClicked(); });
    if (BuyButton* button = accelerateButton.Get())
        button->onClick.AddListener([this] { OnAccelerateButtonClicked(); });
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get())
        button->onClick.AddListener([this] {
            if (auto* resolver = Find<ResolveService::IRequirementDependencyResolveService>(); resolver && zone)
                resolver->FocusOnZoneDependency(zone->Model().id);
        });
}

void ZoneLevelWidget::DisposeInternal() {
    // The callbacks capture this widget, so they are removed before the buttons are disposed and
    // the zone is dropped.
    if (BuyButton* button = levelUpButton.Get()) button->onClick.RemoveAllListeners();
    if (BuyButton* button = accelerateButton.Get()) button->onClick.RemoveAllListeners();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->onClick.RemoveAllListeners();
    if (ZoneBuildProgressBar* bar = progressBar.Get()) bar->Dispose();
    if (BuyButton* button = levelUpButton.Get()) button->Dispose();
    if (BuyButton* button = accelerateButton.Get()) button->Dispose();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->Dispose();
    zone = nullptr;
    improvements = nullptr;
    listener = nullptr;
}

void ZoneLevelWidget::SetData(Brovan::Zones::BrovanZoneController& shown,
                              Improvements::BrovanZoneImprovementSubController* tier,
                              IZoneLevelWidgetEventsListener* menu) {
    zone = &shown;
    improvements = tier;
    listener = menu;
    if (ZoneBuildProgressBar* bar = progressBar.Get()) bar->SetZone(&shown);
}

// HasBuild is asked before Build(), and a missing zone counts as not building.
bool ZoneLevelWidget::Building() const { return zone && zone->HasBuild() && zone->Build().IsBuilding(); }

// The order decides: a running build wins over the maximum level, and both win over the offer of a
// next level. Needs a zone, which Refresh has checked before calling. Without the adapter no level
// can be offered, so the current level is shown.
ZoneLevelWidget::eLook ZoneLevelWidget::ChooseLook() const {
    if (Building()) return eLook::LEVEL_UP_IN_PROGRESS;
    if (zone->IsAtMaxLevel()) return eLook::MAX_LEVEL;
    const auto* adapter = Find<Zones::UIZonesAdapter>();
    return adapter && adapter->CanShowLevelUp(*zone) ? eLook::NEXT_LEVEL : eLook::CURRENT_LEVEL;
}

void ZoneLevelWidget::Refresh() {
    if (!zone) return;
    const auto* adapter = Find<Zones::UIZonesAdapter>();
    look = ChooseLook();
    if (Platform::UI::Text* label = levelLabel.Get())
        label->text = adapter ? adapter->GetZoneCurrentLevelLabel(*zone) : std::string();
    // Look has one value, so exactly one of the four conditions is true and the other panels are
    // switched off.
    SetActive(levelUpInProgressPanel, look == eLook::LEVEL_UP_IN_PROGRESS);
    SetActive(nextLevelPanel, look == eLook::NEXT_LEVEL);
    SetActive(currentLevelPanel, look == eLook::CURRENT_LEVEL);
    SetActive(maxLevelPanel, look == eLook::MAX_LEVEL);
    switch (look) {
    case eLook::LEVEL_UP_IN_PROGRESS:
        accelerateCost = adapter ? adapter->GetInstantBuildGemsCost(*zone) : 0;
        if (BuyButton* button = accelerateButton.Get()) button->SetPrice(accelerateCost);
        if (ZoneBuildProgressBar* bar = progressBar.Get()) bar->Refresh();
        break;
    case eLook::NEXT_LEVEL: {
        if (Platform::UI::Text* label = nextLevelLabel.Get())
            label->text = adapter ? adapter->GetZoneNextLevelLabel(*zone) : std::string();
        // The price is that of the level to be reached: a zone at level 3 shows the cost of level
        // 4.
        if (BuyButton* button = levelUpButton.Get()) button->SetPrice(zone->GetBuildMoneyCost(zone->Model().level + 1));
        // Without the adapter the needs count as unmet, and the alert is shown with an empty text.
        const bool met = adapter && adapter->AreZoneDependenciesMet(*zone);
        if (AlertMessageWidget* alert = alertMessageWidget.Get()) {
            if (met)
                alert->Hide();
            else
                alert->ShowMessage(adapter ? adapter->GetZoneDependencyTextShort(*zone) : std::string());
        }
        break;
    }
    case eLook::CURRENT_LEVEL:
        // A zone with no tier shows an empty slider, at 0.
        if (Platform::UI::Slider* slider = tierProgressSlider.Get())
            slider->SetValue(improvements ? improvements->Progress() : 0.0f);
        break;
    case eLook::MAX_LEVEL: break;
    }
    // A tick of no time sets the buttons for the new look at once, without waiting for a frame.
    // The look was just taken from Building(), so this tick finds them in agreement and does not
    // call Refresh again.
    TickInternal(0.0f);
}

void ZoneLevelWidget::TickInternal(float deltaTime) {
    if (!zone) return;
    // A build that ended or began since the last look changes the look.
    if ((look == eLook::LEVEL_UP_IN_PROGRESS) != Building()) {
        // Refresh ends with a tick of its own, so this one stops here and deltaTime is not used.
        Refresh();
        return;
    }
    if (look == eLook::LEVEL_UP_IN_PROGRESS) {
        if (ZoneBuildProgressBar* bar = progressBar.Get()) bar->Tick(deltaTime);
        const auto* adapter = Find<Zones::UIZonesAdapter>();
        // The cost is read anew each tick and stored, so a click is tested against the same price
        // the button shows.
        accelerateCost = adapter ? adapter->GetInstantBuildGemsCost(*zone) : 0;
        if (BuyButton* button = accelerateButton.Get()) {
            button->SetPrice(accelerateCost);
            button->Tick(deltaTime);
        }
        return;
    }
    // The two remaining looks have nothing that changes with time.
    if (look != eLook::NEXT_LEVEL) return;
    BuyButton* button = levelUpButton.Get();
    if (!button) return;
    const auto* adapter = Find<Zones::UIZonesAdapter>();
    // The needs are asked again each tick, so the button follows them without a Refresh; while
    // they are unmet it is not ticked but held disabled.
    if (adapter && adapter->AreZoneDependenciesMet(*zone))
        button->Tick(deltaTime);
    else
        button->SetInteractable(false);
}

void ZoneLevelWidget::OnLevelUpButtonClicked() {
    if (!zone) return;
    // The look is not changed here: if a build begins, the next tick notices it and refreshes.
    if (auto* builds = Find<Zones::IBrovanZoneBuildService>()) builds->LevelUpZone(*zone);
    if (listener) listener->OnZoneLevelUp();
}

void ZoneLevelWidget::OnAccelerateButtonClicked() {
    if (!zone) return;
    if (!BuyButton::CanAffordGemsElseOpenShop(container, accelerateCost)) return;
    auto* builds = Find<Zones::IBrovanZoneBuildService>();
    if (!builds) return;
    // The server's answer comes later: the widget may have been given another zone, or be gone, by then.
    builds->PurchaseInstantBuild(*zone, life.Guard([this, shown = zone] {
        // DisposeInternal sets the zone to null, so an answer that arrives after it is dropped
        // here too.
        if (zone != shown) return;
        Refresh();
        if (listener) listener->OnAccelerateLevelUpZone();
    }));
}

} // namespace Tamsel::Brovan::Game::UI

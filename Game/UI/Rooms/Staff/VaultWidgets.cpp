/*
 * Fills the two vault panels, the present state and the next level, with texts, icon, capacity and
 * price from the zones adapter and the zone itself. SetData stores the zone and draws it at once;
 * Refresh redraws it after a change. In the level-up panel, Refresh also decides between the
 * improve button and the one leading to the unmet requirement, and a tap on either goes to a
 * service from the container. Both panels borrow the zone and forget it when disposed.
 */
#include "Game/UI/Rooms/Staff/VaultWidgets.h"

#include "Game/UI/Rooms/Staff/StaffZones.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/ResolveService/IRequirementDependencyResolveService.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Widgets/AlertMessageWidget.h"
#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::ExtensionsUtil;
using Core::Game::Utils::TimeExtensionsUtil;

void VaultRoomDescriptionWidget::SetData(Brovan::Zones::BrovanZoneController& shown) {
    zone = &shown;
    Refresh();
}

// Without a zone or the adapter the panel keeps what it last showed. Each part is optional: one
// that is not set is passed over and the others are still filled.
void VaultRoomDescriptionWidget::Refresh() {
    const auto* zones = container ? container->TryResolve<Zones::UIZonesAdapter>() : nullptr;
    if (!zone || !zones) return;
    if (Platform::UI::Text* label = zoneTitle.Get()) label->text = zones->GetZoneName(*zone);
    if (Platform::UI::Text* label = description.Get()) label->text = zones->GetZoneDescription(*zone);
    if (Platform::UI::Image* icon = roomIcon.Get()) icon->sprite = zones->GetZoneIcon(*zone);
    if (Platform::UI::Text* label = roomLevelLabel.Get()) label->text = zones->GetZoneCurrentLevelLabel(*zone);
    // The adapter takes no zone here, so this figure does not depend on the zone given to SetData.
    if (Platform::UI::Text* label = capacityValue.Get())
        label->text = ExtensionsUtil::ToShortUnitWithUnits(static_cast<double>(zones->GetVaultCapacity()));
}

void LevelUpVaultWidget::InitializeInternal() {
    if (BuyButton* improve = improveButton.Get()) {
        // The currency is chosen before Initialize, so the button starts out as a money button.
        improve->SetCurrencyType(BuyButton::eCurrencyType::MONEY);
        improve->Initialize();
    }
    if (Core::UI::ButtonBase* solve = solveDependencyButton.Get()) solve->Initialize();
}

// The zone and listener belong to others and are only let go here; a Refresh after this does
// nothing until SetData is called again.
void LevelUpVaultWidget::DisposeInternal() {
    if (BuyButton* improve = improveButton.Get()) improve->Dispose();
    if (Core::UI::ButtonBase* solve = solveDependencyButton.Get()) solve->Dispose();
    zone = nullptr;
    listener = nullptr;
}

void LevelUpVaultWidget::SubscribeToEventsInternal() {
    if (BuyButton* improve = improveButton.Get())
        improveListener = improve->onClick.AddListener([this] { OnImprove(); });
    if (Core::UI::ButtonBase* solve = solveDependencyButton.Get())
        solveListener = solve->onClick.AddListener([this] { OnSolve(); });
}

// The ids are those AddListener gave out, so only this widget's own listeners are taken off. They
// go back to 0 to mark that nothing is subscribed.
void LevelUpVaultWidget::UnSubscribeToEventsInternal() {
    if (BuyButton* improve = improveButton.Get()) improve->onClick.RemoveListener(improveListener);
    if (Core::UI::ButtonBase* solve = solveDependencyButton.Get()) solve->onClick.RemoveListener(solveListener);
    improveListener = solveListener = 0;
}

void LevelUpVaultWidget::SetData(Brovan::Zones::BrovanZoneController& shown, ILevelUpVaultWidgetEventListener* owner) {
    zone = &shown;
    listener = owner;
    Refresh();
}

void LevelUpVaultWidget::Refresh() {
    const auto* zones = container ? container->TryResolve<Zones::UIZonesAdapter>() : nullptr;
    if (!zone || !zones) return;
    if (Platform::UI::Text* label = roomLevelLabel.Get()) label->text = zones->GetZoneNextLevelLabel(*zone);
    if (Platform::UI::Text* label = capacityValue.Get())
        label->text = ExtensionsUtil::ToShortUnitWithUnits(static_cast<double>(zones->GetNextVaultCapacity()));
    const bool met = zones->AreZoneDependenciesMet(*zone);
    if (AlertMessageWidget* alert = alertWidget.Get()) {
        if (met)
            alert->Hide();
        else
            alert->ShowMessage(zones->GetZoneDependencyTextShort(*zone));
    }
    // Shown exactly when the improve button is hidden, so the player has one of the two to press.
    if (Core::UI::ButtonBase* solve = solveDependencyButton.Get()) solve->gameObject().SetActive(!met);
    // Prices are asked for the level to be reached: a vault at level 2 shows the cost of level 3.
    const std::int32_t next = zone->Model().level + 1;
    if (BuyButton* improve = improveButton.Get()) {
        improve->SetPrice(zone->GetBuildMoneyCost(next));
        improve->gameObject().SetActive(met);
        // A tick with no time passed brings the shown button up to date with its new price right
        // away. A hidden one is switched off, and stays so because TickInternal passes over it.
        if (met)
            improve->Tick(0.0f);
        else
            improve->SetInteractable(false);
    }
    if (Platform::UI::Text* label = improveTimeLabel.Get()) label->text = NextLevelBuildTime(*zone);
}

// Skipping the inactive button keeps its tick from undoing the switch-off made in Refresh.
void LevelUpVaultWidget::TickInternal(float deltaTime) {
    if (BuyButton* improve = improveButton.Get(); improve && improve->gameObject().activeSelf())
        improve->Tick(deltaTime);
}

// The service is called before the listener, so a listener that redraws sees the zone as the call
// left it. Without a zone or the service the listener is not told.
void LevelUpVaultWidget::OnImprove() {
    auto* build = container ? container->TryResolve<Zones::IBrovanZoneBuildService>() : nullptr;
    if (!zone || !build) return;
    build->LevelUpZone(*zone);
    if (listener) listener->OnVaultLevelUp();
}

void LevelUpVaultWidget::OnSolve() {
    auto* resolve = container ? container->TryResolve<ResolveService::IRequirementDependencyResolveService>() : nullptr;
    if (zone && resolve) resolve->FocusOnZoneDependency(zone->Model().id);
}

} // namespace Tamsel::Brovan::Game::UI

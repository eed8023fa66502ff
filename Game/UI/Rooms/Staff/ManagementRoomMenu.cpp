/*
 * Fills and drives a menu of two pages, one on a single zone's next level and one of statistics
 * that take no zone. Data goes down from SetZone or Refresh through each page into its widgets,
 * while the tab bar is given the ticks and the tab to show. The vault page works out its state
 * from the zone at every Refresh, so after a change a Refresh is enough. References are looked up
 * at each use and skipped when unset.
 */
#include "Game/UI/Rooms/Staff/ManagementRoomMenu.h"

#include "Game/UI/Rooms/Staff/StaffZones.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"

namespace Tamsel::Brovan::Game::UI {

// ---- Vault page

void VaultSubMenu::Initialize() {
    SubMenu::Initialize();
    if (auto* widget = roomInfoWidget.Get()) widget->Initialize();
    if (auto* widget = levelUpWidget.Get()) widget->Initialize();
    if (auto* widget = underConstructiontWidget.Get()) widget->Initialize();
}

// The widgets go first and the base last, the reverse of Initialize. zone is borrowed, so it is
// only cleared, and a later Refresh stops at its null check.
void VaultSubMenu::Dispose() {
    if (auto* widget = roomInfoWidget.Get()) widget->Dispose();
    if (auto* widget = levelUpWidget.Get()) widget->Dispose();
    if (auto* widget = underConstructiontWidget.Get()) widget->Dispose();
    zone = nullptr;
    SubMenu::Dispose();
}

void VaultSubMenu::SubscribeToEvents() {
    if (auto* widget = underConstructiontWidget.Get()) widget->SubscribeToEvents();
}

void VaultSubMenu::UnSubscribeToEvents() {
    if (auto* widget = underConstructiontWidget.Get()) widget->UnSubscribeToEvents();
}

// Hidden widgets get no ticks. Refresh activates at most one of these two.
void VaultSubMenu::Tick(float deltaTime) {
    if (auto* widget = levelUpWidget.Get(); widget && widget->gameObject().activeSelf()) widget->Tick(deltaTime);
    if (auto* widget = underConstructiontWidget.Get(); widget && widget->gameObject().activeSelf())
        widget->Tick(deltaTime);
}

void VaultSubMenu::SetData(Brovan::Zones::BrovanZoneController& zoneController) {
    zone = &zoneController;
    if (auto* widget = roomInfoWidget.Get()) widget->SetData(zoneController);
    // Passing this as the listener is what brings a level-up or an accelerated build back to
    // Refresh, through OnVaultLevelUp and OnZoneBuildAccelerated.
    if (auto* widget = levelUpWidget.Get()) widget->SetData(zoneController, this);
    if (auto* widget = underConstructiontWidget.Get()) widget->SetData(zoneController, this);
    const auto* zones = container ? container->TryResolve<Zones::UIZonesAdapter>() : nullptr;
    if (Platform::UI::Image* icon = roomIcon.Get(); icon && zones) {
        const auto sprite = zones->GetZoneBuildIcon(zoneController);
        // With no sprite for the zone the name is emptied, so an earlier zone's icon does not
        // stay; with no adapter the icon is left as it was.
        icon->sprite = sprite ? sprite->name : std::string();
    }
    Refresh();
}

void VaultSubMenu::Refresh() {
    if (auto* widget = roomInfoWidget.Get()) widget->Refresh();
    if (auto* widget = underConstructiontWidget.Get()) widget->Refresh();
    if (!zone) return;
    // Two flags pick what shows: below the top level and idle, the level-up offer; below it and
    // building, the construction widget; at the top level only the notice, even if a build is
    // reported. All three are set on every pass, so the previous state is switched off again.
    const bool belowMax = !zone->IsAtMaxLevel();
    const bool building = ZoneBuilding(*zone);
    if (auto* widget = levelUpWidget.Get()) {
        widget->gameObject().SetActive(belowMax && !building);
        if (belowMax && !building) widget->Refresh();
    }
    if (auto* widget = underConstructiontWidget.Get()) widget->gameObject().SetActive(belowMax && building);
    if (Platform::Engine::SceneObject* notice = zoneMaxLevelDisplay.Get()) notice->SetActive(!belowMax);
}

// ---- Statistics page

void StatisticsSubMenu::Initialize() {
    SubMenu::Initialize();
    if (auto* widget = economyTabWidget.Get()) widget->Initialize();
    if (auto* widget = casesTabWidget.Get()) widget->Initialize();
    if (auto* widget = productionTabWidget.Get()) widget->Initialize();
    if (auto* widget = customerServiceTabWidget.Get()) widget->Initialize();
}

void StatisticsSubMenu::Dispose() {
    if (auto* widget = economyTabWidget.Get()) widget->Dispose();
    if (auto* widget = casesTabWidget.Get()) widget->Dispose();
    if (auto* widget = productionTabWidget.Get()) widget->Dispose();
    if (auto* widget = customerServiceTabWidget.Get()) widget->Dispose();
    SubMenu::Dispose();
}

// Returns the list to normalized position 1 before each showing, so a scroll left from an earlier
// visit does not carry over.
void StatisticsSubMenu::PreShow() {
    if (Platform::UI::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void StatisticsSubMenu::SetData() {
    if (auto* widget = economyTabWidget.Get()) widget->SetData();
    if (auto* widget = casesTabWidget.Get()) widget->SetData();
    if (auto* widget = productionTabWidget.Get()) widget->SetData();
    if (auto* widget = customerServiceTabWidget.Get()) widget->SetData();
    Refresh();
}

void StatisticsSubMenu::Refresh() {
    if (auto* widget = economyTabWidget.Get()) widget->Refresh();
    if (auto* widget = casesTabWidget.Get()) widget->Refresh();
    if (auto* widget = productionTabWidget.Get()) widget->Refresh();
    if (auto* widget = customerServiceTabWidget.Get()) widget->Refresh();
}

// ---- Menu

void ManagementRoomMenu::InitializeInternal() {
    BrovanSkillZoneMenu::InitializeInternal();
    // The tab bar initialises both pages.
    if (TabSubMenusController* tabs = tabsController.Get()) tabs->Initialize();
    tabToOpen = VAULT_TAB;
}

void ManagementRoomMenu::DisposeInternal() {
    if (TabSubMenusController* tabs = tabsController.Get()) tabs->Dispose();
    BrovanSkillZoneMenu::DisposeInternal();
}

// The base takes the zone first because Refresh reads it back through Zone().
void ManagementRoomMenu::SetZone(Brovan::Zones::BrovanZoneController& zone) {
    BrovanSkillZoneMenu::SetZone(zone);
    Refresh();
}

void ManagementRoomMenu::Refresh() {
    if (Brovan::Zones::BrovanZoneController* zone = Zone()) RefreshVaultTab(*zone);
    RefreshStatisticsTab();
}

void ManagementRoomMenu::RefreshVaultTab(Brovan::Zones::BrovanZoneController& zone) {
    if (VaultSubMenu* vault = vaultSubMenu.Get()) vault->SetData(zone);
}

void ManagementRoomMenu::RefreshStatisticsTab() {
    if (StatisticsSubMenu* statistics = statisticsSubMenu.Get()) statistics->SetData();
}

void ManagementRoomMenu::PreShow() {
    BrovanSkillZoneMenu::PreShow();
    if (TabSubMenusController* tabs = tabsController.Get()) tabs->SetCurrentSubMenu(tabToOpen, true);
}

// The index is stored as well as applied, because PreShow applies tabToOpen again: after
// OpenTab(STATISTICS_TAB) on a hidden menu, PreShow picks tab 1 instead of 0.
void ManagementRoomMenu::OpenTab(int tabIndex) {
    tabToOpen = tabIndex;
    if (TabSubMenusController* tabs = tabsController.Get()) tabs->SetCurrentSubMenu(tabIndex, true);
}

void ManagementRoomMenu::PreHide() {
    BrovanSkillZoneMenu::PreHide();
    if (TabSubMenusController* tabs = tabsController.Get())
        if (SubMenu* current = tabs->CurrentSubMenu()) current->Hide();
}

void ManagementRoomMenu::PostHide() {
    BrovanSkillZoneMenu::PostHide();
    // The next opening from the city starts on the vault.
    tabToOpen = VAULT_TAB;
}

void ManagementRoomMenu::TickInternal(float deltaTime) {
    BrovanSkillZoneMenu::TickInternal(deltaTime);
    if (TabSubMenusController* tabs = tabsController.Get()) tabs->Tick(deltaTime);
}

} // namespace Tamsel::Brovan::Game::UI

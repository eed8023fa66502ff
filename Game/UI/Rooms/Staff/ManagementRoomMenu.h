/*
 * Shows one zone's level-up state on one page and general statistics on another, behind a tab bar.
 * The menu hands its zone to the vault page, whose child widgets report back through the listener
 * interfaces that page implements. Those callbacks and the menu's OnRequirementFinish all end in a
 * Refresh that reads the state again. SetZone has to come before the vault page can show anything
 * of a zone, while the statistics page needs none.
 */
#pragma once

#include "Game/UI/IRequirementDependencyResolveEventListener.h"
#include "Game/UI/Rooms/Staff/StatisticsWidgets.h"
#include "Game/UI/Rooms/Staff/VaultWidgets.h"
#include "Game/UI/Rooms/Staff/ZoneUnderConstructionWidget.h"
#include "Game/UI/Skills/BrovanSkillMenu.h"
#include "Game/UI/SubMenu.h"
#include "Game/UI/TabSubMenusController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"

namespace Tamsel::Brovan::Game::UI {

// The vault's page: its description and icon, then the next level's offer, the construction under way, or the
// notice that the vault is at its highest level.
class VaultSubMenu : public SubMenu,
                     public Platform::DI::IInjectable,
                     public IZoneUnderConstructionWidgetEventListener,
                     public ILevelUpVaultWidgetEventListener {
public:
    Platform::Engine::Ref<VaultRoomDescriptionWidget> roomInfoWidget;
    Platform::Engine::Ref<Platform::UI::Image> roomIcon;
    Platform::Engine::Ref<LevelUpVaultWidget> levelUpWidget;
    Platform::Engine::Ref<ZoneUnderConstructionWidget> underConstructiontWidget;
    Platform::Engine::Ref<Platform::Engine::SceneObject> zoneMaxLevelDisplay;

    // The three required widgets carry the page; roomIcon and zoneMaxLevelDisplay may be left
    // unset and are tested before use. Each string key is separate from the member it stands
    // beside, so renaming a member does not rename its key.
    static void DescribeFields(Platform::Fields::Fields<VaultSubMenu>& f) {
        SubMenu::DescribeFields(f);
        f("roomInfoWidget", &VaultSubMenu::roomInfoWidget).Required();
        f("roomIcon", &VaultSubMenu::roomIcon);
        f("levelUpWidget", &VaultSubMenu::levelUpWidget).Required();
        f("underConstructiontWidget", &VaultSubMenu::underConstructiontWidget).Required();
        f("zoneMaxLevelDisplay", &VaultSubMenu::zoneMaxLevelDisplay);
    }

    // Keeps only the address, so the container must outlive the page. SetData resolves the zone
    // adapter from it and leaves the icon alone while none was injected.
    void Inject(Platform::DI::DiContainer& c) override { container = &c; }

    void Initialize() override;
    void Dispose() override;
    void SubscribeToEvents() override;
    void UnSubscribeToEvents() override;
    void Tick(float deltaTime) override;

    // Hands the zone to the widgets, then refreshes. The reference is kept as a pointer, so the
    // zone must live until Dispose or the next SetData.
    void SetData(Brovan::Zones::BrovanZoneController& zoneController);
    void Refresh() override;
    Brovan::Zones::BrovanZoneController* Zone() const { return zone; }

    // Both events can change whether the zone is building or at its top level, the two facts from
    // which Refresh picks the visible widget.
    void OnZoneBuildAccelerated() override { Refresh(); }
    void OnVaultLevelUp() override { Refresh(); }

private:
    Platform::DI::DiContainer* container = nullptr;
    // Borrowed; null before the first SetData and after Dispose.
    Brovan::Zones::BrovanZoneController* zone = nullptr;
};

// The firm's statistics: the economy, then the case types, the production and the customer service, each list
// hidden while it has nothing to show.
class StatisticsSubMenu : public SubMenu {
public:
    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRect;
    Platform::Engine::Ref<StatisticsEconomyWidget> economyTabWidget;
    Platform::Engine::Ref<StatisticsCaseTypesWidget> casesTabWidget;
    Platform::Engine::Ref<StatisticsProductionWidget> productionTabWidget;
    Platform::Engine::Ref<StatisticsCustomerServiceWidget> customerServiceTabWidget;

    static void DescribeFields(Platform::Fields::Fields<StatisticsSubMenu>& f) {
        SubMenu::DescribeFields(f);
        f("scrollRect", &StatisticsSubMenu::scrollRect);
        f("economyTabWidget", &StatisticsSubMenu::economyTabWidget).Required();
        f("casesTabWidget", &StatisticsSubMenu::casesTabWidget).Required();
        f("productionTabWidget", &StatisticsSubMenu::productionTabWidget).Required();
        f("customerServiceTabWidget", &StatisticsSubMenu::customerServiceTabWidget).Required();
    }

    void Initialize() override;
    void Dispose() override;
    void SubscribeToEvents() override {}
    void UnSubscribeToEvents() override {}
    void PreShow() override;

    void SetData();
    void Refresh() override;
};

// The money vault's menu: the vault page (tab 0) and the statistics page (tab 1). It opens on the tab asked for
// last, and on the vault again after it hides.
class ManagementRoomMenu : public BrovanSkillZoneMenu<Brovan::Zones::BrovanZoneController>,
                           public IRequirementDependencyResolveEventListener {
public:
    // These indices go to the tab bar's SetCurrentSubMenu, so they have to agree with the order of
    // its pages.
    static constexpr int VAULT_TAB = 0;
    static constexpr int STATISTICS_TAB = 1;

    Platform::Engine::Ref<TabSubMenusController> tabsController;
    Platform::Engine::Ref<VaultSubMenu> vaultSubMenu;
    Platform::Engine::Ref<StatisticsSubMenu> statisticsSubMenu;

    static void DescribeFields(Platform::Fields::Fields<ManagementRoomMenu>& f) {
        BrovanSkillZoneMenu::DescribeFields(f);
        f("tabsController", &ManagementRoomMenu::tabsController).Required();
        f("vaultSubMenu", &ManagementRoomMenu::vaultSubMenu).Required();
        f("statisticsSubMenu", &ManagementRoomMenu::statisticsSubMenu).Required();
    }

    void SetZone(Brovan::Zones::BrovanZoneController& zone);
    void Refresh();
    // Expects one of the two tab constants; the index is stored and passed on as it is.
    void OpenTab(int tabIndex);
    void RefreshVaultTab(Brovan::Zones::BrovanZoneController& zone);
    void RefreshStatisticsTab();
    // Refills both pages, or just the statistics while no zone is set.
    void OnRequirementFinish() override { Refresh(); }
    int TabToOpen() const { return tabToOpen; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void PreHide() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

private:
    // Read by PreShow, written by OpenTab, and put back to VAULT_TAB on initialisation and after
    // hiding.
    int tabToOpen = VAULT_TAB;
};

} // namespace Tamsel::Brovan::Game::UI

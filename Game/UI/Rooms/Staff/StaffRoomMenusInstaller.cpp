#include "Game/UI/Rooms/Staff/StaffRoomMenusInstaller.h"

#include "Game/UI/FeatureMenuBinding.h"
#include "Game/UI/Rooms/Staff/ManagementRoomMenuController.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void StaffRoomMenusInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    if (!container) return;
    BindFeatureMenu<ManagementRoomMenu, ManagementRoomMenuController, IManagementRoomMenuController>(
        c, container->gameObject(), "ManagementRoomMenu");
}

void RegisterStaffRoomMenusComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<ManagementRoomMenu>("ManagementRoomMenu");
    registry.Register<VaultSubMenu>("VaultSubMenu");
    registry.Register<StatisticsSubMenu>("StatisticsSubMenu");
    registry.Register<VaultRoomDescriptionWidget>("VaultRoomDescriptionWidget");
    registry.Register<LevelUpVaultWidget>("LevelUpVaultWidget");
    registry.Register<ZoneUnderConstructionWidget>("ZoneUnderConstructionWidget");
    registry.Register<StatisticsEconomyWidget>("StatisticsEconomyWidget");
    registry.Register<StatisticsCaseTypesWidget>("StatisticsCaseTypesWidget");
    registry.Register<StatisticsProductionWidget>("StatisticsProductionWidget");
    registry.Register<StatisticsCustomerServiceWidget>("StatisticsCustomerServiceWidget");
    registry.Register<StatisticsModuleWidgetCases>("StatisticsModuleWidgetCases");
    registry.Register<StatisticsModuleWidgetProduction>("StatisticsModuleWidgetProduction");
    registry.Register<StatisticsModuleWidgetCustomerService>("StatisticsModuleWidgetCustomerService");
    registry.Register<StaffRoomMenusInstaller>("StaffRoomMenusInstaller");
}

} // namespace Tamsel::Brovan::Game::UI

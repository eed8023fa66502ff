/*
 * Connects the staff rooms' menus to the game in two separate steps.
 * RegisterStaffRoomMenusComponents gives the component types their names in the registry, and
 * InstallBindings binds three menus with their controllers in the scene's dependency container.
 * The second step needs the UI system's menus container to be present already.
 */
#include "Game/UI/Rooms/Staff/StaffRoomMenusInstaller.h"

#include "Game/UI/FeatureMenuBinding.h"
#include "Game/UI/Rooms/Staff/ManagementRoomMenuController.h"
#include "Game/UI/Rooms/Staff/StaffRoomMenus.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void StaffRoomMenusInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    // A missing UI system and a missing menus container end the same way: the method returns with
    // none of the three menus bound.
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    if (!container) return;
    BindFeatureMenu<ManagementRoomMenu, ManagementRoomMenuController, IManagementRoomMenuController>(
        c, container->gameObject(), "ManagementRoomMenu");
    // The rows reach their menu's controller as its listener.
    BindFeatureMenu<StorageRoomMenu, StorageRoomMenuController, IStorageRoomMenuEventsListener>(
        c, container->gameObject(), "StorageRoomMenu");
    // Storage and delivery rows resolve different listener interfaces, so a booth's row reaches
    // this controller and not the storage room's.
    BindFeatureMenu<DeliveryRoomMenu, DeliveryRoomMenuController, IDeliveryRoomMenuEventsListener>(
        c, container->gameObject(), "DeliveryRoomMenu");
}

// Each name is a string equal to the class name, and renaming a class does not change it. Only
// concrete classes appear, not the templates they derive from.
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
    registry.Register<StorageRoomMenu>("StorageRoomMenu");
    registry.Register<DeliveryRoomMenu>("DeliveryRoomMenu");
    // The two row types are registered like the menus, although further rows are copied from a
    // template by the pool.
    registry.Register<StorageRoomInfoWidget>("StorageRoomInfoWidget");
    registry.Register<DeliveryRoomInfoWidget>("DeliveryRoomInfoWidget");
    registry.Register<RoomDescriptionWidget>("RoomDescriptionWidget");
    registry.Register<RoomAvailableExtensionWidget>("RoomAvailableExtensionWidget");
    registry.Register<ExtendButtonWidget>("ExtendButtonWidget");
    // The installer is registered as well, being a component with a described uiSystem field of
    // its own.
    registry.Register<StaffRoomMenusInstaller>("StaffRoomMenusInstaller");
}

} // namespace Tamsel::Brovan::Game::UI

/*
 * Binds the room menus found in the UI's menus container, each with its controller, and registers
 * the component types by name. InstallBindings looks up the container once and BindMenu repeats
 * the same steps for each menu, so one absent menu is logged while the others are still bound.
 */
#include "Game/UI/Rooms/RoomMenusInstaller.h"

#include "Game/UI/Rooms/AssignLawyerMenu.h"
#include "Game/UI/Rooms/DeliveryZoneMenu.h"
#include "Game/UI/Rooms/GeneratorZoneMenu.h"
#include "Game/UI/Rooms/OfficeRoomMenuController.h"
#include "Game/UI/Rooms/ReceptionMenu.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

namespace {

// The menu found under the menus container, with its controller; nothing (logged) when the layout is missing.
template <class TMenu, class TController>
void BindMenu(Platform::DI::DiContainer& c, Platform::UI::RectTransform* menus, const char* name,
              const Platform::Engine::Component* installer) {
    // A null container takes the same path as an absent menu: without a UI system, each of the
    // five calls logs its own error and binds nothing.
    TMenu* menu = menus ? menus->gameObject().GetComponentInChildren<TMenu>(true) : nullptr;
    if (!menu) {
        Platform::Engine::Log::Error(std::string("#UI# The menus container has no ") + name + "; it opens none",
                                     installer);
        return;
    }
    // A menu type that is already bound keeps its bindings, so a second run adds no duplicate
    // controller or named entry.
    if (c.HasBinding<TMenu>()) return;
    c.Bind<TMenu>().FromInstance(*menu);
    c.Bind<TController>().AsSingle();
    // Resolves the controller bound just above instead of making another, so a lookup by name and
    // a lookup by type reach the same object.
    c.Bind<IMenuController>().WithId(name).template To<TController>().FromResolve();
}

} // namespace

void RoomMenusInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* menus = ui ? ui->_menusContainer.Get() : nullptr;
    BindMenu<OfficeRoomMenu, OfficeRoomMenuController>(c, menus, "OfficeRoomMenu", this);
    BindMenu<AssignLawyerMenu, AssignLawyerMenuController>(c, menus, "AssignLawyerMenu", this);
    BindMenu<ReceptionMenu, ReceptionMenuController>(c, menus, "ReceptionMenu", this);
    BindMenu<GeneratorZoneMenu, GeneratorZoneMenuController>(c, menus, "GeneratorZoneMenu", this);
    BindMenu<DeliveryZoneMenu, DeliveryZoneMenuController>(c, menus, "DeliveryZoneMenu", this);
}

// Also covers types that InstallBindings does not bind, such as LawyerSubMenu and OfficeSubMenu,
// which the office menu reaches through its own fields.
void RegisterRoomMenusComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<OfficeRoomMenu>("OfficeRoomMenu");
    registry.Register<LawyerSubMenu>("LawyerSubMenu");
    registry.Register<AssignedLayerWidget>("AssignedLayerWidget");
    registry.Register<WithoutLayerWidget>("WithoutLayerWidget");
    registry.Register<OfficeSubMenu>("OfficeSubMenu");
    registry.Register<AssignLawyerMenu>("AssignLawyerMenu");
    registry.Register<ReceptionMenu>("ReceptionMenu");
    registry.Register<GeneratorZoneMenu>("GeneratorZoneMenu");
    registry.Register<DeliveryZoneMenu>("DeliveryZoneMenu");
    registry.Register<RoomInfoWidgetSimplified>("RoomInfoWidgetSimplified");
    registry.Register<EmployeeZoneInfoWidget>("EmployeeZoneInfoWidget");
    registry.Register<ZoneLevelWidget>("ZoneLevelWidget");
    registry.Register<ZoneImprovementsListWidget>("ZoneImprovementsListWidget");
    registry.Register<ZoneImprovementWidget>("ZoneImprovementWidget");
    registry.Register<RoomMenusInstaller>("RoomMenusInstaller");
}

} // namespace Tamsel::Brovan::Game::UI

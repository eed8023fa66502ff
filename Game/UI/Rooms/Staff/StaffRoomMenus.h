#pragma once

#include "Game/UI/MenuController.h"
#include "Game/UI/Rooms/Staff/RoomWidgets.h"
#include "Game/UI/Rooms/Staff/StaffRoomRows.h"
#include "Game/UI/Rooms/Staff/StaffRowPool.h"
#include "Game/UI/Rooms/Staff/ZoneUnderConstructionWidget.h"
#include "Game/UI/Skills/BrovanSkillMenu.h"
#include "Game/Zones/IZoneMenus.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <vector>

namespace Tamsel::Brovan::Game::UI {

class GeneratorZoneMenuController;
class DeliveryZoneMenuController;

// The menu of a room whose child zones do its work (a storage room's generators, a delivery room's booths): the
// room's title and description with its level-up, the construction under way while the room builds its next level
// (in place of the rows), a row per child zone anywhere below it by template id, each leading to that zone's menu,
// and after the rows the offer to build the next child not built yet. The rows come from a pool made with the
// menu and go back to it when the menu hides.
template <class TChild, class TRow>
class ParentRoomMenu : public BrovanSkillZoneMenu<Brovan::Zones::BrovanZoneController>,
                       public IZoneUnderConstructionWidgetEventListener,
                       public IRoomDescriptionWidgetEventListener,
                       public IRoomAvailableExtensionWidgetEventListener {
public:
    static constexpr int POOL_SIZE = StaffRowPool<TRow>::POOL_SIZE;

    Platform::Engine::Ref<Platform::UI::Text> menuTitle;
    Platform::Engine::Ref<RoomDescriptionWidget> descriptionWidget;
    Platform::Engine::Ref<ZoneUnderConstructionWidget> underConstructionWidget;
    Platform::Engine::Ref<RoomAvailableExtensionWidget> roomAvailableExtensionWidget;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRect;
    Platform::Engine::Ref<Platform::Engine::SceneObject> container;
    Platform::Engine::Ref<TRow> rowTemplate;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        BrovanSkillZoneMenu::DescribeFields(f);
        f("menuTitle", &ParentRoomMenu::menuTitle);
        f("descriptionWidget", &ParentRoomMenu::descriptionWidget).Required();
        f("underConstructionWidget", &ParentRoomMenu::underConstructionWidget).Required();
        f("roomAvailableExtensionWidget", &ParentRoomMenu::roomAvailableExtensionWidget).Required();
        f("scrollRect", &ParentRoomMenu::scrollRect).Required();
        f("container", &ParentRoomMenu::container).Required();
        f("rowTemplate", &ParentRoomMenu::rowTemplate).Required();
    }

    // The rows are injected through the scene's container.
    void Inject(Platform::DI::DiContainer& c) override;

    void SetZone(Brovan::Zones::BrovanZoneController& zone);
    void Refresh();
    // The room's child zones the rows show: anywhere below it, by template id (ties in the hierarchy's order).
    std::vector<TChild*> GetZonesToSpawn() const;
    const std::vector<Platform::Engine::Ref<TRow>>& Rows() const { return rows.Rows(); }

    void OnZoneBuildAccelerated() override { Refresh(); }
    void OnLevelUpRoom() override { Refresh(); }
    void OnStartExtension() override { Refresh(); }

protected:
    ParentRoomMenu() = default;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;
    // A menu above closed: what it did (a level bought, a worker hired) shows here.
    void GainFocusInternal() override;

private:
    void RefreshConstruction();
    bool RoomBuilding() const;

    Platform::DI::DiContainer* injector = nullptr;
    StaffRowPool<TRow> rows;
    std::vector<Zones::BrovanEmployeeZoneController*> employeesZoneControllers;
};

class StorageRoomMenu : public ParentRoomMenu<Zones::GeneratorZoneController, StorageRoomInfoWidget> {};
class DeliveryRoomMenu : public ParentRoomMenu<Zones::DeliveryBoothController, DeliveryRoomInfoWidget> {};

// Opens the room's menu for the zones' rows of its kind and refreshes it with their builds; a row's go-to
// opens the child's menu above it.
template <class TMenu, class TChild, class TListener, class TChildMenuController, Zones::IZoneMenus::eRoomMenu Row>
class ParentRoomMenuController : public MenuController<TMenu>, public TListener {
public:
    void Inject(Platform::DI::DiContainer& c) override;

    void ShowMenu(Brovan::Zones::BrovanZoneController& room);
    void OnGoToGeneratorButtonClick(TChild& child) override;
    void TryRefresh();
    Brovan::Zones::BrovanZoneController* Zone() const { return shown; }

protected:
    // Registers as the city's opener and refresher of its kind of room.
    void InitializeInternal() override;
    void DisposeInternal() override { shown = nullptr; }

private:
    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::BrovanZoneController* shown = nullptr;
};

class StorageRoomMenuController
    : public ParentRoomMenuController<StorageRoomMenu, Zones::GeneratorZoneController, IStorageRoomMenuEventsListener,
                                      GeneratorZoneMenuController, Zones::IZoneMenus::eRoomMenu::STORAGE_ROOM> {};
class DeliveryRoomMenuController
    : public ParentRoomMenuController<DeliveryRoomMenu, Zones::DeliveryBoothController, IDeliveryRoomMenuEventsListener,
                                      DeliveryZoneMenuController, Zones::IZoneMenus::eRoomMenu::DELIVERY_ROOM> {};

extern template class ParentRoomMenu<Zones::GeneratorZoneController, StorageRoomInfoWidget>;
extern template class ParentRoomMenu<Zones::DeliveryBoothController, DeliveryRoomInfoWidget>;
extern template class ParentRoomMenuController<StorageRoomMenu, Zones::GeneratorZoneController,
                                               IStorageRoomMenuEventsListener, GeneratorZoneMenuController,
                                               Zones::IZoneMenus::eRoomMenu::STORAGE_ROOM>;
extern template class ParentRoomMenuController<DeliveryRoomMenu, Zones::DeliveryBoothController,
                                               IDeliveryRoomMenuEventsListener, DeliveryZoneMenuController,
                                               Zones::IZoneMenus::eRoomMenu::DELIVERY_ROOM>;

} // namespace Tamsel::Brovan::Game::UI

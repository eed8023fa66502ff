/*
 * Takes a room from the request to open its menu to the widgets on screen. The controller
 * registers an opener and a refresher with the zone menus; the opener hands the room to the menu
 * and shows it, and the refresher redraws it while it is visible. The menu spawns a row per child
 * zone just before showing, gives the rows back after hiding, and redraws through Refresh, where
 * the widgets' callbacks also end. Both work from raw pointers to zones they do not own. The
 * template bodies live here, so each kind of room is instantiated explicitly.
 */
#include "Game/UI/Rooms/Staff/StaffRoomMenus.h"

#include "Game/UI/Build/BrovanZoneMenus.h"
#include "Game/UI/Rooms/DeliveryZoneMenu.h"
#include "Game/UI/Rooms/GeneratorZoneMenu.h"
#include "Game/UI/Rooms/Staff/StaffZones.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Game::UI {

// ---- Menu

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::Inject(Platform::DI::DiContainer& c) {
    // The injector is kept for two later uses: the row pool receives it in InitializeInternal, and
    // Refresh resolves the title's adapter from it. Injection therefore has to come before
    // initialization.
    BrovanSkillZoneMenu::Inject(c);
    injector = &c;
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::InitializeInternal() {
    BrovanSkillZoneMenu::InitializeInternal();
    // Here container is the scene object handed to the pool, while injector is the dependency
    // container.
    rows.Create(rowTemplate.Get(), container.Get(), injector);
    if (ZoneUnderConstructionWidget* widget = underConstructionWidget.Get()) widget->Initialize();
    if (RoomAvailableExtensionWidget* widget = roomAvailableExtensionWidget.Get()) widget->Initialize();
    if (RoomDescriptionWidget* widget = descriptionWidget.Get()) widget->Initialize();
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::DisposeInternal() {
    // Teardown leaves the base for last, the reverse of initialization. With _zone null, a later
    // Refresh stops before the description and title, and GetZonesToSpawn returns an empty list.
    rows.Dispose();
    if (ZoneUnderConstructionWidget* widget = underConstructionWidget.Get()) widget->Dispose();
    if (RoomAvailableExtensionWidget* widget = roomAvailableExtensionWidget.Get()) widget->Dispose();
    if (RoomDescriptionWidget* widget = descriptionWidget.Get()) widget->Dispose();
    employeesZoneControllers.clear();
    _zone = nullptr;
    BrovanSkillZoneMenu::DisposeInternal();
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::SubscribeToEventsInternal() {
    BrovanSkillZoneMenu::SubscribeToEventsInternal();
    if (ZoneUnderConstructionWidget* widget = underConstructionWidget.Get()) widget->SubscribeToEvents();
    if (RoomAvailableExtensionWidget* widget = roomAvailableExtensionWidget.Get()) widget->SubscribeToEvents();
    if (RoomDescriptionWidget* widget = descriptionWidget.Get()) widget->SubscribeToEvents();
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::UnSubscribeToEventsInternal() {
    // The widgets let go before the base does, mirroring the order of subscription.
    if (ZoneUnderConstructionWidget* widget = underConstructionWidget.Get()) widget->UnSubscribeToEvents();
    if (RoomAvailableExtensionWidget* widget = roomAvailableExtensionWidget.Get()) widget->UnSubscribeToEvents();
    if (RoomDescriptionWidget* widget = descriptionWidget.Get()) widget->UnSubscribeToEvents();
    BrovanSkillZoneMenu::UnSubscribeToEventsInternal();
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::SetZone(Brovan::Zones::BrovanZoneController& zone) {
    // The base call goes first because Refresh reads _zone, which nothing in this method assigns.
    // The description widget gets its data in Refresh instead, together with the list of staffed
    // zones. Rows are not spawned here; PreShow does that.
    BrovanSkillZoneMenu::SetZone(zone);
    if (RoomAvailableExtensionWidget* widget = roomAvailableExtensionWidget.Get()) widget->SetData(zone, this);
    if (ZoneUnderConstructionWidget* widget = underConstructionWidget.Get()) widget->SetData(zone, this);
    Refresh();
}

template <class TChild, class TRow>
std::vector<TChild*> ParentRoomMenu<TChild, TRow>::GetZonesToSpawn() const {
    // Without a room there is nothing to search, so the pool is asked for no rows.
    return _zone ? ZonesBelowByTemplateId<TChild>(*_zone) : std::vector<TChild*>{};
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::PreShow() {
    BrovanSkillZoneMenu::PreShow();
    // The scroll position outlives a hide, so it is set again for each opening.
    if (Platform::UI::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    // Rows must exist before Refresh runs, since it redraws them and then moves the extension
    // offer behind them. SetChild binds each row to its zone.
    rows.Spawn(GetZonesToSpawn(), [](TRow& row, TChild& zone) { row.SetChild(zone); });
    Refresh();
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::PostHide() {
    BrovanSkillZoneMenu::PostHide();
    // The next PreShow reads the child zones afresh, so no row needs to keep its zone between
    // openings.
    rows.Despawn();
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::GainFocusInternal() {
    BrovanSkillZoneMenu::GainFocusInternal();
    Refresh();
}

template <class TChild, class TRow>
bool ParentRoomMenu<TChild, TRow>::RoomBuilding() const {
    return _zone && ZoneBuilding(*_zone);
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::RefreshConstruction() {
    // Both conditions must hold. If the room is building but CanLevelUp() is false, constructing
    // is false and the rows stay on screen. Without a room it is false too, which hides the
    // construction widget and shows the scroll.
    const bool constructing = _zone && _zone->CanLevelUp() && RoomBuilding();
    if (ZoneUnderConstructionWidget* widget = underConstructionWidget.Get())
        widget->gameObject().SetActive(constructing);
    // The scroll gets the opposite flag, so the rows and the construction widget take turns.
    if (Platform::UI::ScrollRect* scroll = scrollRect.Get()) scroll->gameObject().SetActive(!constructing);
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::Refresh() {
    // This part also runs without a room. The extension is refreshed first but placed only after
    // the rows have been redrawn.
    RoomAvailableExtensionWidget* extension = roomAvailableExtensionWidget.Get();
    if (extension) extension->Refresh();
    RefreshConstruction();
    for (const auto& ref : rows.Rows())
        if (TRow* row = ref.Get()) row->RefreshRow();
    // Spawned rows may land after the offer among the siblings, so its place at the end is
    // restored on each refresh.
    if (extension) extension->gameObject().transform().SetAsLastSibling();
    if (!_zone) return;
    // The list is rebuilt each time instead of growing. The description widget takes it by value,
    // so clearing it on the next refresh does not touch the widget's copy.
    employeesZoneControllers.clear();
    CollectZonesBelow(*_zone, employeesZoneControllers);
    if (RoomDescriptionWidget* widget = descriptionWidget.Get())
        widget->SetData(*_zone, employeesZoneControllers, this);
    // If the adapter cannot be resolved, the title keeps its previous text.
    const auto* zones = injector ? injector->TryResolve<Zones::UIZonesAdapter>() : nullptr;
    if (Platform::UI::Text* title = menuTitle.Get(); title && zones) title->text = zones->GetZoneTitle(*_zone);
    if (ZoneUnderConstructionWidget* widget = underConstructionWidget.Get()) widget->Refresh();
}

template <class TChild, class TRow>
void ParentRoomMenu<TChild, TRow>::TickInternal(float deltaTime) {
    BrovanSkillZoneMenu::TickInternal(deltaTime);
    if (_zone) {
        // The construction widget only ticks while the room builds. No tick calls Refresh here, so
        // swapping between construction and rows waits for a callback, regained focus or the
        // controller's refresher.
        if (RoomBuilding())
            if (ZoneUnderConstructionWidget* widget = underConstructionWidget.Get()) widget->Tick(deltaTime);
        if (RoomDescriptionWidget* widget = descriptionWidget.Get()) widget->Tick(deltaTime);
    }
    for (const auto& ref : rows.Rows())
        if (TRow* row = ref.Get()) row->Tick(deltaTime);
    if (RoomAvailableExtensionWidget* widget = roomAvailableExtensionWidget.Get()) widget->Tick(deltaTime);
}

// The header declares these instantiations extern, so a further kind of room needs a line in both
// places or its methods will not link.
template class ParentRoomMenu<Zones::GeneratorZoneController, StorageRoomInfoWidget>;
template class ParentRoomMenu<Zones::DeliveryBoothController, DeliveryRoomInfoWidget>;

// ---- Controller

template <class TMenu, class TChild, class TListener, class TChildMenuController, Zones::IZoneMenus::eRoomMenu Row>
void ParentRoomMenuController<TMenu, TChild, TListener, TChildMenuController, Row>::Inject(
    Platform::DI::DiContainer& c) {
    MenuController<TMenu>::Inject(c);
    container = &c;
}

template <class TMenu, class TChild, class TListener, class TChildMenuController, Zones::IZoneMenus::eRoomMenu Row>
void ParentRoomMenuController<TMenu, TChild, TListener, TChildMenuController, Row>::InitializeInternal() {
    // Without the zone menus nothing is registered, though ShowMenu can still be called directly.
    auto* zoneMenus = container ? container->TryResolve<BrovanZoneMenus>() : nullptr;
    if (!zoneMenus) return;
    // The callback is stored outside the controller and may outlive it, so the weak flag is tested
    // before this is touched. The cast yields null both for a null zone and for one that is not a
    // room, so both end in the log.
    zoneMenus->SetOpener(Row, [this, alive = std::weak_ptr<bool>(this->alive)](Tamsel::Zones::ZoneController* zone) {
        if (alive.expired()) return;
        if (auto* room = dynamic_cast<Brovan::Zones::BrovanZoneController*>(zone))
            ShowMenu(*room);
        else
            Platform::Engine::Log::Error("#UI# A room menu was asked for no room; nothing is shown");
    });
    zoneMenus->SetRefresh(Row, [this, alive = std::weak_ptr<bool>(this->alive)] {
        if (!alive.expired()) TryRefresh();
    });
}

template <class TMenu, class TChild, class TListener, class TChildMenuController, Zones::IZoneMenus::eRoomMenu Row>
void ParentRoomMenuController<TMenu, TChild, TListener, TChildMenuController, Row>::ShowMenu(
    Brovan::Zones::BrovanZoneController& room) {
    // The room is set before the base shows the menu, because PreShow spawns rows from the menu's
    // current zone.
    shown = &room;
    if (this->menu) this->menu->SetZone(room);
    MenuController<TMenu>::ShowMenu();
}

template <class TMenu, class TChild, class TListener, class TChildMenuController, Zones::IZoneMenus::eRoomMenu Row>
void ParentRoomMenuController<TMenu, TChild, TListener, TChildMenuController, Row>::OnGoToGeneratorButtonClick(
    TChild& child) {
    // The child's menu controller is looked up at the click, so it need not be bound when this one
    // is injected. Despite the method's name, the child is a booth in a delivery room.
    if (auto* childMenu = container ? container->TryResolve<TChildMenuController>() : nullptr)
        childMenu->ShowMenu(child);
    else
        Platform::Engine::Log::Error("#UI# The zone's own menu is not bound; nothing is shown");
}

template <class TMenu, class TChild, class TListener, class TChildMenuController, Zones::IZoneMenus::eRoomMenu Row>
void ParentRoomMenuController<TMenu, TChild, TListener, TChildMenuController, Row>::TryRefresh() {
    // A hidden menu can skip this, since SetZone and PreShow both refresh it on the next opening.
    if (this->menu && this->menu->IsVisible()) this->menu->Refresh();
}

template class ParentRoomMenuController<StorageRoomMenu, Zones::GeneratorZoneController, IStorageRoomMenuEventsListener,
                                        GeneratorZoneMenuController, Zones::IZoneMenus::eRoomMenu::STORAGE_ROOM>;
template class ParentRoomMenuController<DeliveryRoomMenu, Zones::DeliveryBoothController,
                                        IDeliveryRoomMenuEventsListener, DeliveryZoneMenuController,
                                        Zones::IZoneMenus::eRoomMenu::DELIVERY_ROOM>;

} // namespace Tamsel::Brovan::Game::UI

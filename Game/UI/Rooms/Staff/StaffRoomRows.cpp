/*
 * Binds a pooled row to one child zone and forwards its go-to click. SetChild stores the zone and
 * draws it, RefreshRow decides whether the row is visible, and the click passes the zone to the
 * listener found in the container.
 */
#include "Game/UI/Rooms/Staff/StaffRoomRows.h"

#include "Game/UI/Rooms/Staff/StaffZones.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

template <class TSelf, class TZone, class TListener>
void ChildZoneInfoWidget<TSelf, TZone, TListener>::InitializeInternal() {
    // A copied row starts with the template's button reference, so its own button must be found
    // before anything initializes or subscribes to it.
    goToInCopy.Apply(this->gameObject(), goToButton);
    if (Core::UI::ButtonBase* button = goToButton.Get()) button->Initialize();
}

template <class TSelf, class TZone, class TListener>
void ChildZoneInfoWidget<TSelf, TZone, TListener>::DisposeInternal() {
    if (Core::UI::ButtonBase* button = goToButton.Get()) button->Dispose();
    // With child cleared, both a refresh and a click do nothing.
    child = nullptr;
    EmployeeZoneInfoWidget::DisposeInternal();
}

template <class TSelf, class TZone, class TListener>
void ChildZoneInfoWidget<TSelf, TZone, TListener>::SubscribeToEventsInternal() {
    // The listener is resolved at each click, so it need not be bound when the row subscribes.
    if (Core::UI::ButtonBase* button = goToButton.Get())
        goToListener = button->onClick.AddListener([this] {
            auto* listener = this->container ? this->container->template TryResolve<TListener>() : nullptr;
            if (listener && child) listener->OnGoToGeneratorButtonClick(*child);
        });
}

template <class TSelf, class TZone, class TListener>
void ChildZoneInfoWidget<TSelf, TZone, TListener>::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = goToButton.Get()) button->onClick.RemoveListener(goToListener);
    goToListener = 0;
}

template <class TSelf, class TZone, class TListener>
void ChildZoneInfoWidget<TSelf, TZone, TListener>::SetChild(TZone& zone) {
    child = &zone;
    // Named after its zone, so that a tap finds it by name.
    this->gameObject().SetName(zone.Model().id);
    // The base needs the new zone before RefreshRow may draw it.
    this->SetData(zone);
    RefreshRow();
}

template <class TSelf, class TZone, class TListener>
void ChildZoneInfoWidget<TSelf, TZone, TListener>::RefreshRow() {
    if (!child) return;
    // A zone not yet built but building gives true and is drawn; one that is neither is hidden
    // without being redrawn. The row keeps its zone, so a later refresh can bring it back.
    const bool shown = child->IsBuilt() || ZoneBuilding(*child);
    this->gameObject().SetActive(shown);
    if (shown) this->Refresh();
}

template class ChildZoneInfoWidget<StorageRoomInfoWidget, Zones::GeneratorZoneController,
                                   IStorageRoomMenuEventsListener>;
template class ChildZoneInfoWidget<DeliveryRoomInfoWidget, Zones::DeliveryBoothController,
                                   IDeliveryRoomMenuEventsListener>;

} // namespace Tamsel::Brovan::Game::UI

#pragma once

#include "packages/zones/Runtime/Primary/ZoneSubController.h"

namespace Tamsel::Zones {

class IZoneView;

// The zone's slots, rebuilt from its view's slot views. For now it only keeps the view: the slots
// themselves come with the zones' slots.
class ZoneSlotsSubController : public ZoneSubController {
public:
    using ZoneSubController::ZoneSubController;

    void Initialize() {}
    void Dispose() {}
    // Keeps the view, then refreshes the slots.
    void BindView(IZoneView& view) {
        zoneView = &view;
        RefreshSlots();
    }
    void UnbindView() { zoneView = nullptr; }
    IZoneView* ZoneView() const { return zoneView; }
    virtual void RefreshSlots() {}

private:
    IZoneView* zoneView = nullptr;
};

} // namespace Tamsel::Zones
